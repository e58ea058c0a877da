/* The header as a C99 program sees it: the typical calculation, the factor, a bad call. */
#include <stdio.h>
#include <table54b.h>

int main(void) {
    double vcf = 0;
    t54b_request request;
    t54b_result *result = t54b_result_new();
    int status;
    if (result == NULL) return 1;
    if (t54b_vcf(850.0, 25.0, 0, &vcf) != T54B_OK) return 2;
    if (t54b_vcf(850.0, 25.0, 1, &vcf) != T54B_BAD_ALPHA_DECIMALS) return 3;
    t54b_request_init(&request);
    request.quantity = "120";
    request.temperature = "25.0";
    request.density = "0.8500";
    status = t54b_calculate(&request, result);
    printf("%s %.17g %s %s %s %s %d\n", t54b_version(), vcf,
           t54b_result_text(result, T54B_FIELD_VCF), t54b_result_text(result, T54B_FIELD_VOLUME15),
           t54b_result_text(result, T54B_FIELD_RESULT),
           t54b_result_text(result, T54B_FIELD_DENSITY_AIR), status);
    t54b_result_free(result);
    return 0;
}
