/*
 * table54b.h: the TABLE 54B calculator's calculation as a C library.
 *
 * Volume correction factors of Table 54B (1980 Petroleum Measurement Tables, generalized
 * products) to 15 degrees C, computed by the same double operations as the TABLE 54B window,
 * so that a factor here is bit for bit the factor the window rounds, and the window's whole
 * calculation on texts, giving the texts the window shows or the message it would show.
 *
 * The header compiles as C99 and as C++. Every function returns at once, never throws and
 * never writes through a pointer when it returns a status other than T54B_OK (where a
 * function's text says otherwise, it says so). The functions are safe to call from several
 * threads at once, each with its own request and result.
 *
 * Link with -ltable54b (pkg-config table54b; find_package(table54b) gives table54b::table54b).
 */
#ifndef TABLE54B_H
#define TABLE54B_H

#include <stddef.h>

#if defined(_WIN32)
#if defined(TABLE54B_BUILDING)
#define T54B_API __declspec(dllexport)
#else
#define T54B_API __declspec(dllimport)
#endif
#else
#define T54B_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Statuses ------------------------------------------------------------------------ */

#define T54B_OK 0                    /* done */
#define T54B_DENSITY_OUTSIDE_TABLE 1 /* the density is outside 650 to 1075 kg/m3 */
#define T54B_NOT_FINITE 2            /* a NaN or an infinite number was given */
#define T54B_BAD_ALPHA_DECIMALS 3    /* alpha_decimals is neither 0 nor 7 */
#define T54B_NULL_POINTER 4          /* a pointer that must not be null was null */
#define T54B_REFUSED 5               /* the input is refused: see the result's message */
#define T54B_BAD_SIZE 6              /* a struct's size field is smaller than its first version */
#define T54B_BUFFER_TOO_SMALL 7      /* the caller's buffer cannot hold the text */
#define T54B_OUT_OF_MEMORY 8         /* no memory for the work */
#define T54B_INTERNAL_ERROR 9        /* an unexpected failure; please report it */
#define T54B_BAD_SEPARATOR 10        /* a separator under which numbers do not read back */
#define T54B_TEMPERATURE_OUTSIDE_RANGE 11 /* 2004: the temperature is outside -58 to 302 F */
#define T54B_PRESSURE_OUTSIDE_RANGE 12    /* 2004: the pressure is above 1500 psig */
#define T54B_ALPHA_OUTSIDE_RANGE 13       /* 2004, C: alpha60 outside 230e-6 to 930e-6 per F */
#define T54B_NO_CONVERGENCE 14            /* 2004: the iteration found no density at 60 F */
#define T54B_BAD_CHOICE 15                /* 2004: no such commodity, base or table */

/* ---- The factor ---------------------------------------------------------------------- */

/* The version of the programs and the library, as "2.1.0". */
T54B_API const char* t54b_version(void);

/*
 * The volume correction factor for a density at 15 C (kg/m3) and an observed temperature
 * (C), unrounded: the double the window computes before it rounds it.
 *
 * alpha_decimals: 0 takes the expansion coefficient alpha unrounded, as the window does;
 * 7 rounds alpha half away from zero to 7 decimals first, as the printed tables were
 * computed (the half judged on alpha written to 15 significant digits). Any other value is
 * refused. The temperature is not range-checked: the window takes -18 to +95 C (-40 to +95
 * with the printed tables' rule); callers check it.
 *
 * Returns T54B_OK and writes *vcf; or T54B_NULL_POINTER (vcf null), T54B_NOT_FINITE,
 * T54B_BAD_ALPHA_DECIMALS or T54B_DENSITY_OUTSIDE_TABLE, and writes nothing.
 */
T54B_API int t54b_vcf(double density_kg_m3, double temperature_c, int alpha_decimals, double* vcf);

/*
 * t54b_vcf for n cells: vcf[i] and status[i] for density_kg_m3[i] and temperature_c[i]. A
 * cell that has no factor gets its status and a NaN factor. Returns T54B_OK when the call
 * itself was good (each cell's own status is in status[]), T54B_BAD_ALPHA_DECIMALS, or
 * T54B_NULL_POINTER when n > 0 and an array is null (nothing written then).
 */
T54B_API int t54b_vcf_array(size_t n, const double* density_kg_m3, const double* temperature_c,
                            int alpha_decimals, double* vcf, int* status);

/* ---- The window's whole calculation --------------------------------------------------- */

/*
 * One calculation as an operator makes it in a freshly opened window. Fill it with
 * t54b_request_init first, which sets size and the window's defaults; set only the fields
 * you need. Later versions of the library add fields at the end only: a caller compiled
 * against this header keeps working, its size telling which fields it knows.
 */
typedef struct t54b_request {
    size_t size;                   /* sizeof(t54b_request) as the caller knows it */
    const char* quantity;          /* m3 at the observed temperature; tonnes in mass mode */
    const char* temperature;       /* C, as typed into the temperature list */
    const char* density;           /* kg/l at 15 C in vacuum, as typed into the density list */
    const char* correction;        /* the Air basis' correction in kg/l; NULL: the window's 0.001 */
    int mass;                      /* non-zero: "mt to m3" first, the quantity in tonnes */
    int air;                       /* non-zero: the Air option selected, not Vacuum */
    int menu;                      /* non-zero: File > Calculate instead of CALCULATE */
    int alpha_decimals;            /* 0: the window's rule; 7: the printed tables' (see t54b_vcf) */
    const char* decimal_separator; /* how numbers are read and written; NULL: "." */
    const char* group_separator;   /* the thousands of the results; NULL or "": none */
    int group_size;                /* digits in a group; 0: no grouping */
} t54b_request;
/*
 * Every text is UTF-8 and ends at its first NUL byte: a NUL cannot be part of one. (A caller
 * holding texts that may contain NUL bytes refuses them itself, as the Python module does.)
 * The separators are refused with T54B_BAD_SEPARATOR when the decimal separator is empty,
 * when either holds a digit, "+", "-", "e", "E", a blank, a control character or bytes that
 * are not UTF-8, or when both are the same text: under such a separator a number's text
 * would read back as another number.
 */

/* Sets request->size and the defaults: every text NULL, every flag 0, alpha_decimals 0. */
T54B_API void t54b_request_init(t54b_request* request);

/* What a calculation gave: the results' texts or the window's message. Opaque. */
typedef struct t54b_result t54b_result;

/* A result to reuse for many calculations; NULL when there is no memory. */
T54B_API t54b_result* t54b_result_new(void);
T54B_API void t54b_result_free(t54b_result* result); /* NULL is allowed */

/* The result fields, in the order the command line prints them. */
#define T54B_FIELD_VCF 0         /* the factor as the window shows it, 4 decimals */
#define T54B_FIELD_VOLUME15 1    /* the volume at 15 C, m3, 3 decimals */
#define T54B_FIELD_RESULT 2      /* the mass in tonnes; in mass mode the observed volume */
#define T54B_FIELD_DENSITY_AIR 3 /* the density in air (CALCULATE only; else empty) */

/*
 * Runs the window's calculation. Returns T54B_OK (the texts are in the result),
 * T54B_REFUSED (the window would show a message: t54b_result_message_*; the texts are
 * empty), T54B_NULL_POINTER (request, result or one of the three input texts is null),
 * T54B_BAD_SIZE, T54B_BAD_ALPHA_DECIMALS, T54B_BAD_SEPARATOR, or T54B_OUT_OF_MEMORY.
 */
T54B_API int t54b_calculate(const t54b_request* request, t54b_result* result);

/* A result text (T54B_FIELD_*), valid until the result is used again or freed; "" for a
 * refused calculation or an unknown field, NULL for a NULL result. UTF-8. */
T54B_API const char* t54b_result_text(const t54b_result* result, int field);

/* The window's message of a refused calculation: its number 1 to 7 (0: none), its title
 * and its text ("" when none). */
T54B_API int t54b_result_message_number(const t54b_result* result);
T54B_API const char* t54b_result_message_title(const t54b_result* result);
T54B_API const char* t54b_result_message_text(const t54b_result* result);

/*
 * Every step of one calculation as one JSON object, as `table54b-cli explain --json` writes
 * it: density_text, density_kg_m3, group, alpha, (with alpha_decimals 7) alpha_rounded,
 * temperature, dt, p, q, r, s, vcf, vcf_text, vcf_used, vcf_shown, volume15, result,
 * density_air; numbers that read back as the same doubles. A refused input gives
 * {"message": ..., "title": ..., "number": ...} and T54B_REFUSED.
 *
 * The text and its terminating NUL go into json[0 .. capacity-1]. *length (when length is
 * not NULL) gets the text's length without the NUL, also when the buffer is too small, so
 * that a caller can ask with capacity 0 first. Returns T54B_OK, T54B_REFUSED,
 * T54B_BUFFER_TOO_SMALL (nothing written into json), or the statuses of t54b_calculate.
 */
T54B_API int t54b_explain(const t54b_request* request, char* json, size_t capacity, size_t* length);

/* ---- Many calculations at once ------------------------------------------------------- */

/* What many calculations gave, one entry each, in the order of their requests. Opaque. */
typedef struct t54b_results t54b_results;

/* A set of results to reuse for many calls; NULL when there is no memory. */
T54B_API t54b_results* t54b_results_new(void);
T54B_API void t54b_results_free(t54b_results* results); /* NULL is allowed */

/*
 * t54b_calculate for each of n requests: requests is an array of t54b_request, each filled
 * by t54b_request_init (its size tells the array's stride). results then holds each one's
 * texts and message, and status[i] gets what t54b_calculate would return for requests[i].
 * Returns T54B_OK when the call itself was good (each request's own status is in status[]),
 * T54B_NULL_POINTER (n > 0 and requests, results or status null; nothing written),
 * T54B_BAD_SIZE (requests[0].size too small; nothing written) or T54B_OUT_OF_MEMORY.
 */
T54B_API int t54b_calculate_array(size_t n, const t54b_request* requests, t54b_results* results,
                                  int* status);

/* How many entries the last t54b_calculate_array left in results (0 for NULL). */
T54B_API size_t t54b_results_count(const t54b_results* results);
/* Entry i's text (T54B_FIELD_*), as t54b_result_text gives it: "" for a refused or bad
 * request, an unknown field or an i out of range; valid until results is used again. */
T54B_API const char* t54b_results_text(const t54b_results* results, size_t i, int field);
/* Entry i's message: its number (0: none) and its text ("" when none). */
T54B_API int t54b_results_message_number(const t54b_results* results, size_t i);
T54B_API const char* t54b_results_message_text(const t54b_results* results, size_t i);

/*
 * The rule a pair of separators breaks, as one English sentence (static text), or NULL when
 * t54b_calculate takes them; NULL for a separator means what it means in t54b_request.
 */
T54B_API const char* t54b_separator_rule(const char* decimal_separator,
                                         const char* group_separator);

/* ---- The 2004 edition ---------------------------------------------------------------- */

/*
 * The 2004 edition of the tables (API MPMS Chapter 11.1-2004, ASTM D1250-04, IP 200/04),
 * beside 1980. commodity: 'A' crude oils, 'B' refined products, 'C' special applications
 * (alpha60 given, per F; ignored for the others), 'D' lubricating oils. base: 60 (60 F;
 * temperatures in F), 15 or 20 (C; temperatures in C). Densities in kg/m3, pressures gauge
 * in psi (below 0 taken as 0). Temperatures are ITS-90; the procedure converts them.
 * A status other than T54B_OK: T54B_BAD_CHOICE, T54B_NOT_FINITE, T54B_DENSITY_OUTSIDE_TABLE
 * (the density at 60 F outside the commodity's range), T54B_TEMPERATURE_OUTSIDE_RANGE,
 * T54B_PRESSURE_OUTSIDE_RANGE, T54B_ALPHA_OUTSIDE_RANGE, T54B_NO_CONVERGENCE or
 * T54B_NULL_POINTER.
 */

/* CTPL, unrounded, from the temperature and pressure to the base, for a density at the base
 * (15 or 20 C: the factor of the 54 and 60 tables, with pressure). */
T54B_API int t54b_2004_factor(char commodity, int base, double density, double temperature,
                              double pressure_psig, double alpha60, double* ctpl);

/* The inverse: the density at the base (unrounded) of one observed at the temperature and
 * pressure (the 53 and 59 tables, with pressure; at base 60 the density at 60 F). */
T54B_API int t54b_2004_density_at_base(char commodity, int base, double observed_density,
                                       double temperature, double pressure_psig, double alpha60,
                                       double* density);

/* One cell of a 2004 table as the standard prints it ("5A", "54B", "6C", ...): x is the
 * row's value (API, relative density, kg/m3 or alpha as the table takes it), the
 * temperature in F for 5 to 24 and in C for 53 to 60; the cell rounded as printed. Where
 * the table has no cell: T54B_TEMPERATURE_OUTSIDE_RANGE, T54B_ALPHA_OUTSIDE_RANGE (C) or
 * T54B_DENSITY_OUTSIDE_TABLE (the density, or the one found from it, outside the range). */
T54B_API int t54b_2004_table(const char* table, double x, double temperature, double* cell);

/* t54b_2004_factor and t54b_2004_density_at_base for n cells of one commodity and base:
 * out[i] and status[i] for density[i], temperature[i] and pressure_psig[i] (pressure_psig
 * may be NULL: 0 for all). A cell without a result gets its status and a NaN. Returns T54B_OK
 * when the call itself was good, T54B_BAD_CHOICE or T54B_NULL_POINTER. */
T54B_API int t54b_2004_factor_array(size_t n, char commodity, int base, const double* density,
                                    const double* temperature, const double* pressure_psig,
                                    double alpha60, double* out, int* status);
T54B_API int t54b_2004_density_at_base_array(size_t n, char commodity, int base,
                                             const double* observed_density,
                                             const double* temperature, const double* pressure_psig,
                                             double alpha60, double* out, int* status);

/* ---- The 2004 ticket ------------------------------------------------------------------ */

/* The forms a 2004 ticket's density is given in. */
#define T54B_2004_RHO60 1        /* kg/m3 at 60 F */
#define T54B_2004_API60 2        /* API gravity at 60 F */
#define T54B_2004_RD60 3         /* relative density at 60 F */
#define T54B_2004_RHO_OBSERVED 4 /* kg/m3 at observed_temperature and observed_pressure */
#define T54B_2004_API_OBSERVED 5
#define T54B_2004_RD_OBSERVED 6
#define T54B_2004_RHO15 7 /* kg/m3 at 15 C */
#define T54B_2004_RHO20 8 /* kg/m3 at 20 C */

#define T54B_PSI 0
#define T54B_BAR 1
#define T54B_KPA 2

/*
 * One ticket of the 2004 edition, as `table54b-cli explain --edition 2004` and `batch
 * --edition 2004` make it: the density in its form brought to 60 F (through the standard's
 * iteration where it is observed or at a metric base), the factor at the tank's temperature
 * and pressure to the base, and the volume at the base. Fill it with
 * t54b_2004_request_init, which sets size and the defaults; later versions add fields at the
 * end only. An observed density needs observed_temperature; without a temperature (NaN) the
 * tank is at the observed state.
 */
typedef struct t54b_2004_request {
    size_t size;                 /* sizeof(t54b_2004_request) as the caller knows it */
    char commodity;              /* 'A', 'B', 'C' (alpha60 per F) or 'D'; default 'B' */
    int density_form;            /* T54B_2004_*; default T54B_2004_RHO15 */
    double density;              /* in its form's unit */
    double temperature;          /* the tank's; NaN: the observed one */
    double pressure;             /* gauge, at temperature; default 0 (below 0 taken as 0) */
    double observed_temperature; /* where an observed density was measured; NaN: none */
    double observed_pressure;    /* gauge, at observed_temperature; default 0 */
    int celsius;                 /* non-zero: temperatures in C, else F; default 1 */
    int pressure_unit;           /* T54B_PSI, T54B_BAR or T54B_KPA; default T54B_PSI */
    double alpha60;              /* C only, per F; default 0 */
    int base;                    /* the base the factor is to: 60, 15 or 20; default 15 */
    double volume;               /* at the tank's state; NaN (the default): none */
} t54b_2004_request;

/* What a ticket gave. The caller sets size (sizeof(t54b_2004_outcome)); the library writes
 * the fields that size holds. volume_base is volume times ctpl_rounded to 0.001, a half to
 * the even (NaN without a volume); message is the refusal's text, naming the range. */
typedef struct t54b_2004_outcome {
    size_t size;
    double rho60;        /* kg/m3 */
    double density_base; /* kg/m3, at the base */
    double ctl, fp, cpl, ctpl;
    double ctpl_rounded;
    double volume_base;
    int iterations; /* passes that found rho60; 0 when it was given */
    char message[160];
} t54b_2004_outcome;

T54B_API void t54b_2004_request_init(t54b_2004_request* request);

/* Returns T54B_OK, T54B_NULL_POINTER, T54B_BAD_SIZE, T54B_BAD_CHOICE (commodity, form,
 * unit or base), T54B_NOT_FINITE, or a refusal (T54B_DENSITY_OUTSIDE_TABLE,
 * T54B_TEMPERATURE_OUTSIDE_RANGE, T54B_PRESSURE_OUTSIDE_RANGE, T54B_ALPHA_OUTSIDE_RANGE,
 * T54B_NO_CONVERGENCE, T54B_REFUSED) with its message in the outcome; the outcome's numbers
 * are then NaN. */
T54B_API int t54b_2004_calculate(const t54b_2004_request* request, t54b_2004_outcome* outcome);

/* t54b_2004_calculate for n requests (the first one's size is the stride) into n outcomes
 * (the first one's size is theirs); status[i] for each. Returns T54B_OK when the call itself
 * was good, T54B_NULL_POINTER or T54B_BAD_SIZE. */
T54B_API int t54b_2004_calculate_array(size_t n, const t54b_2004_request* requests,
                                       t54b_2004_outcome* outcomes, int* status);

/* A status's meaning as one English phrase (static text); "" for an unknown status. The 2004
 * functions' own reading differs for T54B_DENSITY_OUTSIDE_TABLE (the density at 60 F outside
 * the commodity's range). */
T54B_API const char* t54b_status_text(int status);
T54B_API const char* t54b_2004_status_text(int status);

/*
 * A locale's number conventions by its name, as the command line's --locale takes it ("C",
 * "POSIX", "de_DE", "de_DE.UTF-8", "de_DE@euro"), from the system's locale data: the decimal
 * and group separators (each with its NUL, into the caller's buffers) and the group size (0:
 * no grouping). Returns T54B_OK, T54B_NULL_POINTER, T54B_BAD_CHOICE (no such locale here;
 * on Windows only "C" and "POSIX", whose programs read the regional settings instead) or
 * T54B_BUFFER_TOO_SMALL (nothing written).
 */
T54B_API int t54b_locale_format(const char* name, char* decimal, size_t decimal_capacity,
                                char* group, size_t group_capacity, int* group_size);

#ifdef __cplusplus
}
#endif

#endif /* TABLE54B_H */
