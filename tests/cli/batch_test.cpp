// The batch verb: CSV in, CSV out, byte for byte; malformed files stop at their line.
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/csv.h"
#include "cli/fd_streams.h"
#include "cli/locale_option.h"
#include "failing_input.h"
#include "form/ticket_2004.h"

namespace cli {
namespace {

std::string Batch(const std::string& input, const calc::NumberFormat& format = kPlainFormat) {
    std::istringstream in(input);
    std::ostringstream out;
    RunBatch(in, out, format);
    return out.str();
}

// Rows of every kind, after a byte-order mark, and what the batch makes of them.
const std::string kEveryKindIn =
    "\xEF\xBB\xBFquantity,temperature,density,mode,basis,correction\n"
    "120,25.0,0.8500,,,\n"
    "100,25.0,0.8500,mass,vacuum,\n"
    "120,25.0,0.8500,volume,AIR,0.00110\r\n"
    ",25.0,0.8500,,,\n"
    "120,25.0,0.6000,,,\n"
    "120,\"25,0\",0.8500,,,\n"
    "\n"
    "120,-18.0,0.7707,,,\n"
    "120,95.0,0.7708,,,\n"
    "1,15.0,0.7875,mass,,\n"
    "120,95,0.8384,,,\n"
    "120,95,0.8392,,air,0.00075\n"
    "10,-18,0.650,,,\n"
    "10,95,1.075,,,\n"
    "120,25.0,0.8500,,air,0.9\n"
    "\"1\"\"2\",25.0,0.8500,,,\n"
    "120,25.0,0.8500,tonnes,,\n"
    "\"multi\nline\",25.0,0.8500,,,";
const std::string kEveryKindOut =
    "quantity,temperature,density,mode,basis,correction,vcf,volume15,result,density_air,"
    "message,code\r\n"
    "120,25.0,0.8500,,,,0.9917,119.004,101.153,0.849,,\r\n"
    "100,25.0,0.8500,mass,vacuum,,0.9917,117.647,118.632,0.849,,\r\n"
    "120,25.0,0.8500,volume,AIR,0.00110,0.9917,119.004,101.022,0.8489,,\r\n"
    ",25.0,0.8500,,,,,,,,Enter quantity of product.,1\r\n"
    "120,25.0,0.6000,,,,,,,,Ente density from 0.650 to 1.075,7\r\n"
    "120,\"25,0\",0.8500,,,,,,,,Enter temperature from -18 to +95. Celsium degrees.,6\r\n"
    "120,-18.0,0.7707,,,,1.0376,124.512,95.961,0.7697,,\r\n"
    "120,95.0,0.7708,,,,0.9061,108.732,83.811,0.7698,,\r\n"
    "1,15.0,0.7875,mass,,,1.0000,1.270,1.270,0.7865,,\r\n"
    "120,95,0.8384,,,,0.9312,111.744,93.686,0.8374,,\r\n"
    "120,95,0.8392,,air,0.00075,0.9312,111.744,93.692,0.83845,,\r\n"
    "10,-18,0.650,,,,1.0485,10.485,6.815,0.649,,\r\n"
    "10,95,1.075,,,,0.9502,9.502,10.215,1.074,,\r\n"
    "120,25.0,0.8500,,air,0.9,,,,,Ente density from 0.650 to 1.075,7\r\n"
    "\"1\"\"2\",25.0,0.8500,,,,,,,,Enter quantity of product.,4\r\n"
    "120,25.0,0.8500,tonnes,,,,,,,mode must be volume or mass,8\r\n"
    "\"multi\nline\",25.0,0.8500,,,,,,,,Enter quantity of product.,4\r\n";

TEST(Batch, GoodRefusedAndEdgeRowsGiveTheExpectedCsv) {
    EXPECT_EQ(Batch(kEveryKindIn), kEveryKindOut);
}

// An input that comes a few bytes at a time, as from a pipe: the byte-order mark, fields and
// line breaks cut anywhere.
class TrickleInput : public std::streambuf {
  public:
    TrickleInput(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}

  protected:
    int_type underflow() override {
        if (at_ == text_.size()) return traits_type::eof();
        const std::size_t n = std::min(piece_, text_.size() - at_);
        setg(text_.data() + at_, text_.data() + at_, text_.data() + at_ + n);
        at_ += n;
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string text_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

class BatchInPieces : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BatchInPieces, GivesWhatTheWholeInputGives) {
    TrickleInput trickle(kEveryKindIn, GetParam());
    std::istream in(&trickle);
    std::ostringstream out;
    RunBatch(in, out, kPlainFormat);
    EXPECT_EQ(out.str(), kEveryKindOut);
}

INSTANTIATE_TEST_SUITE_P(Pieces, BatchInPieces, ::testing::Values(1, 2, 3, 7, 64));

TEST(Batch, OnlyTheRequiredColumnsInAnyOrder) {
    EXPECT_EQ(Batch("density,quantity,temperature\n0.8500,120,25.0\n"),
              "density,quantity,temperature,vcf,volume15,result,density_air,message,code\r\n"
              "0.8500,120,25.0,0.9917,119.004,101.153,0.849,,\r\n");
}

// An auditor's file: a ticket number before the inputs, a note between them, names in
// another case and with blanks around them. The columns the batch does not read go out in
// their places as they came in; the results follow them.
TEST(Batch, KeepsTheColumnsItDoesNotReadInTheirPlaces) {
    EXPECT_EQ(Batch("ticket, Quantity ,note,TEMPERATURE,\tdensity\t,tank\n"
                    "T-0001,120,\"first, of two\",25.0,0.8500,\n"
                    "T-0002,,,25.0,0.8500,TK 7\n"),
              "ticket, Quantity ,note,TEMPERATURE,\tdensity\t,tank,vcf,volume15,result,"
              "density_air,message,code\r\n"
              "T-0001,120,\"first, of two\",25.0,0.8500,,0.9917,119.004,101.153,0.849,,\r\n"
              "T-0002,,,25.0,0.8500,TK 7,,,,,Enter quantity of product.,1\r\n");
}

// The code tells apart the messages that read alike: 1 and 4 both say "Enter quantity of
// product.", 2 and 6 the same temperature text, 3 and 5 the other.
struct CodeCase {
    const char* name;
    std::string row;  // quantity,temperature,density,mode
    std::string code;
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class BatchMessageCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(BatchMessageCode, IsTheMessagesNumber) {
    const std::string out = Batch("quantity,temperature,density,mode\n" + GetParam().row + "\n");
    const std::string row = out.substr(out.find("\r\n") + 2);
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row.substr(row.rfind(',') + 1), GetParam().code + "\r\n") << row;
}

INSTANTIATE_TEST_SUITE_P(EveryMessage, BatchMessageCode,
                         ::testing::Values(CodeCase{"Computed", "120,25.0,0.8500,", ""},
                                           CodeCase{"NoQuantity", ",25.0,0.8500,", "1"},
                                           CodeCase{"NoTemperature", "120,,0.8500,", "2"},
                                           CodeCase{"NoTemperatureMass", "120,,0.8500,mass", "3"},
                                           CodeCase{"QuantityNoNumber", "abc,25.0,0.8500,", "4"},
                                           CodeCase{"NegativeQuantity", "-1,25.0,0.8500,", "4"},
                                           CodeCase{"TemperatureOutOfRange", "120,96,0.8500,", "5"},
                                           CodeCase{"TemperatureNoNumber", "120,warm,0.8500,", "6"},
                                           CodeCase{"DensityOutOfRange", "120,25.0,0.6,", "7"},
                                           CodeCase{"UnknownMode", "120,25.0,0.8500,tonnes", "8"},
                                           CodeCase{"RaggedRow", "120,25.0", "10"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A name the error repeats is repeated whole, a blank that is a control byte escaped.
TEST(Batch, ARepeatedNameInAnErrorIsEscapedAndWhole) {
    std::istringstream in("quantity,temperature,density,\tQuantity \n");
    std::ostringstream out;
    try {
        RunBatch(in, out, kPlainFormat);
        FAIL() << "no error";
    } catch (const CsvError& e) {
        EXPECT_STREQ(e.what(), "line 1: the column \"\\tQuantity \" comes twice");
    }
}

// A quoted field of exactly the largest size is taken, and written back whole.
TEST(Batch, AQuotedFieldOfTheLargestSizeIsTaken) {
    const std::string field(kMaxFieldBytes, 'x');
    const std::string out =
        Batch("ticket,quantity,temperature,density\n\"" + field + "\",120,25.0,0.8500\n");
    EXPECT_NE(out.find("\n" + field + ",120,25.0,0.8500,0.9917,119.004,"), std::string::npos);
}

// Under a locale that groups with the CSV's delimiter, a grouped result goes out quoted.
TEST(Batch, AGroupedResultHoldingTheDelimiterIsQuoted) {
    calc::NumberFormat grouped;
    grouped.decimal = ".";
    grouped.group = ",";
    grouped.groupSize = 3;
    EXPECT_EQ(Batch("quantity,temperature,density\n120000,25.0,0.8500\n", grouped),
              "quantity,temperature,density,vcf,volume15,result,density_air,message,code\r\n"
              "120000,25.0,0.8500,0.9917,\"119,004.000\",\"101,153.400\",0.849,,\r\n");
}

TEST(Batch, ALocaleReadsAndWritesItsSeparators) {
    EXPECT_EQ(
        Batch("quantity,temperature,density\n120,\"25,0\",\"0,8500\"\n", *FormatOfLocale("de_DE")),
        "quantity,temperature,density,vcf,volume15,result,density_air,message,code\r\n"
        "120,\"25,0\",\"0,8500\",\"0,9917\",\"119,004\",\"101,153\",\"0,849\",,\r\n");
}

// Files as spreadsheets save them: ";" under a comma-decimal locale, tabs from a text export;
// the delimiter told by the header's names (or given), the output written with it.
struct DelimitedCase {
    const char* name;
    std::string input;
    char given;  // 0: from the header
    std::string output;
};

class DelimitedBatch : public ::testing::TestWithParam<DelimitedCase> {};

TEST_P(DelimitedBatch, TakesTheDelimiterOfItsHeaderAndWritesWithIt) {
    const DelimitedCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    RunBatch(in, out, *FormatOfLocale("de_DE"), false, nullptr, {}, c.given);
    EXPECT_EQ(out.str(), c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, DelimitedBatch,
    ::testing::Values(
        DelimitedCase{"Semicolons", "quantity;temperature;density\n120;25,0;0,8500\n", 0,
                      "quantity;temperature;density;vcf;volume15;result;density_air;message;code"
                      "\r\n120;25,0;0,8500;0,9917;119,004;101,153;0,849;;\r\n"},
        DelimitedCase{
            "Tabs", "quantity\ttemperature\tdensity\n120\t25,0\t0,8500\n", 0,
            "quantity\ttemperature\tdensity\tvcf\tvolume15\tresult\tdensity_air\t"
            "message\tcode\r\n120\t25,0\t0,8500\t0,9917\t119,004\t101,153\t0,849\t\t\r\n"},
        // Fields holding the delimiter go out quoted; a refused row keeps its message.
        DelimitedCase{"QuotedSemicolons",
                      "\"tank;1\";quantity;temperature;density\n\"A;2\";120;25,0;0,8500\n"
                      "B;x;25,0;0,85\n",
                      0,
                      "\"tank;1\";quantity;temperature;density;vcf;volume15;result;density_air;"
                      "message;code\r\n\"A;2\";120;25,0;0,8500;0,9917;119,004;101,153;0,849;;\r\n"
                      "B;x;25,0;0,85;;;;;Enter quantity of product.;4\r\n"},
        DelimitedCase{"Given", "quantity;temperature;density\n120;25,0;0,8500\n", ';',
                      "quantity;temperature;density;vcf;volume15;result;density_air;message;code"
                      "\r\n120;25,0;0,8500;0,9917;119,004;101,153;0,849;;\r\n"}),
    [](const ::testing::TestParamInfo<DelimitedCase>& c) { return std::string(c.param.name); });

TEST(Batch, AHeaderOfOneFieldSaysWhichDelimiterItSeemsToUse) {
    for (const auto& [header, words] :
         {std::pair<std::string, std::string>{"qty;temp;dens\n1;2;3\n", "\";\" between fields"},
          std::pair<std::string, std::string>{"qty\ttemp\n1\t2\n", "a tab between fields"}}) {
        std::istringstream in(header);
        std::ostringstream out;
        try {
            RunBatch(in, out, kPlainFormat);
            ADD_FAILURE() << "no error for " << header;
        } catch (const CsvError& e) {
            EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
        }
    }
}

struct MalformedCase {
    const char* name;
    std::string input;
    long line;
    std::string rowsBefore;  // what was written before the fault
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedBatch : public ::testing::TestWithParam<MalformedCase> {};

// Five fields, each within the field limit, that together pass the record limit.
const std::string kLongRecord = [] {
    std::string record(kMaxFieldBytes, '1');
    for (int i = 0; i < 4; ++i) record += "," + std::string(kMaxFieldBytes, '2');
    return record + "\n";
}();

const std::string kHeaderOut =
    "quantity,temperature,density,vcf,volume15,result,density_air,message,code\r\n";
const std::string kTypicalOut = "120,25.0,0.8500,0.9917,119.004,101.153,0.849,,\r\n";

TEST_P(MalformedBatch, StopsAtTheLineAndKeepsTheRowsBefore) {
    const MalformedCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    std::string error;
    try {
        RunBatch(in, out, kPlainFormat);
        FAIL() << "no error";
    } catch (const CsvError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        error = e.what();
    }
    EXPECT_EQ(out.str(), c.rowsBefore);
    // Given a byte at a time, no line is ever whole in the reader: the same error.
    TrickleInput trickle(c.input, 1);
    std::istream slowly(&trickle);
    std::ostringstream slowOut;
    try {
        RunBatch(slowly, slowOut, kPlainFormat);
        ADD_FAILURE() << "no error a byte at a time";
    } catch (const CsvError& e) {
        EXPECT_EQ(e.what(), error);
    }
    EXPECT_EQ(slowOut.str(), c.rowsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedBatch,
    ::testing::Values(
        MalformedCase{"Empty", "", 1, ""},
        MalformedCase{"MissingColumn", "quantity,density\n", 1, ""},
        MalformedCase{"DuplicateColumn", "quantity,temperature,density,quantity\n", 1, ""},
        MalformedCase{"DuplicateColumnInAnotherCase", "Quantity,temperature,density, QUANTITY\n", 1,
                      ""},
        MalformedCase{"UnterminatedQuote",
                      "quantity,temperature,density\n120,25.0,0.8500\n120,\"25.0,0.8500\n1,2,3\n",
                      3, kHeaderOut + kTypicalOut},
        MalformedCase{"TextAfterClosingQuote", "quantity,temperature,density\n\"1\"2,25.0,0.85\n",
                      2, kHeaderOut},
        MalformedCase{"StrayQuote", "quantity,temperature,density\n1\"2,25.0,0.85\n", 2,
                      kHeaderOut},
        MalformedCase{"InvalidUtf8",
                      "quantity,temperature,density\n120,25.0,0.8500\n12\xC3(,25.0,0.8500\n", 3,
                      kHeaderOut + kTypicalOut},
        MalformedCase{"OverlongUtf8", "quantity,temperature,density\n\xC0\xAF,1,1\n", 2,
                      kHeaderOut},
        // The bad byte's own line, not the line where its quoted field ends.
        MalformedCase{"InvalidUtf8InAQuotedFieldOverLines",
                      "quantity,temperature,density\n\"1\n2\xFF\n3\",25.0,0.8500\n", 3, kHeaderOut},
        MalformedCase{"FieldBeyondTheLimit",
                      "quantity,temperature,density\n120,25.0,0.8500\n1," +
                          std::string(kMaxFieldBytes + 1, ' ') + ",0.85\n",
                      3, kHeaderOut + kTypicalOut},
        MalformedCase{
            "QuotedFieldBeyondTheLimit",
            "quantity,temperature,density\n\"" + std::string(kMaxFieldBytes, '\n') + "x\",1,1\n",
            2 + static_cast<long>(kMaxFieldBytes), kHeaderOut},
        // A doubled quote is one byte of the field like any other: the last one over the limit.
        MalformedCase{
            "QuotedFieldBeyondTheLimitByADoubledQuote",
            "quantity,temperature,density\n\"" + std::string(kMaxFieldBytes, 'x') + "\"\"\",1,1\n",
            2, kHeaderOut},
        MalformedCase{"RecordBeyondTheLimit", "quantity,temperature,density\n" + kLongRecord, 2,
                      kHeaderOut},
        // CRLF line ends count one line each; a lone CR inside quotes counts one too.
        MalformedCase{"LineAfterCrlfLineEnds",
                      "quantity,temperature,density\r\n120,25.0,0.8500\r\n1\"2,25.0,0.85\r\n", 3,
                      kHeaderOut + kTypicalOut},
        MalformedCase{"LineAfterALoneCrInQuotes",
                      "quantity,temperature,density\n\"1\r2\",25.0,0.8500\n1\"2,1,1\n", 4,
                      kHeaderOut + "\"1\r2\",25.0,0.8500,,,,,Enter quantity of product.,4\r\n"},
        MalformedCase{"LineCountsBreaksInsideQuotes",
                      "quantity,temperature,density\n\"1\n2\",25.0,0.8500\n9,\"\n", 4,
                      kHeaderOut + "\"1\n2\",25.0,0.8500,,,,,Enter quantity of product.,4\r\n"}),
    [](const auto& p) { return std::string(p.param.name); });

// A row with more or fewer fields than the header is a row of its own, and every ticket after
// it is computed: a short one padded to the header's count, a long one with all its fields.
TEST(Batch, ARaggedRowIsARowOfItsOwnAndTheRunGoesOn) {
    std::string in = "quantity,temperature,density\n";
    std::string expected = kHeaderOut;
    BatchSummary summary;
    for (int i = 0; i < 2000; ++i) {
        if (i == 1000) {
            in += "120,25.0,0.8500,9\n";
            expected += "120,25.0,0.8500,9,,,,,4 fields where the header has 3,10\r\n";
        } else if (i == 1500) {
            in += "\"1\n2\",25.0\n";
            expected += "\"1\n2\",25.0,,,,,,2 fields where the header has 3,10\r\n";
        } else {
            in += "120,25.0,0.8500\n";
            expected += kTypicalOut;
        }
    }
    std::istringstream stream(in);
    std::ostringstream out;
    RunBatch(stream, out, kPlainFormat, false, &summary);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(summary.rows, 2000);
    EXPECT_EQ(summary.computed, 1998);
    EXPECT_EQ(summary.malformed, 2);
    EXPECT_EQ(summary.Line(), "2000 rows read, 1998 computed, 0 refused, 2 malformed");
}

// A line of only blanks and tabs gives no row, as an empty line does; a quoted blank field
// is a field.
TEST(Batch, ALineOfBlanksIsABlankLine) {
    EXPECT_EQ(Batch("quantity,temperature,density\n   \n\t \r\n120,25.0,0.8500\n \t\n"),
              kHeaderOut + kTypicalOut);
    EXPECT_EQ(Batch("quantity,temperature,density\n\" \"\n"),
              kHeaderOut + " ,,,,,,,1 fields where the header has 3,10\r\n");
}

// The command line's own refusals have codes after the window's seven, and blanks around a
// mode or a basis are taken as around a number; the summary counts them by code.
TEST(Batch, ModeAndBasisRefusalsHaveTheirCodes) {
    std::istringstream in(
        "quantity,temperature,density,mode,basis\n"
        "100,25.0,0.8500, Mass ,\tair \n"
        "120,25.0,0.8500,tonnes,\n"
        "120,25.0,0.8500,,ground\n"
        ",25.0,0.8500,,\n");
    std::ostringstream out;
    BatchSummary summary;
    RunBatch(in, out, kPlainFormat, false, &summary);
    EXPECT_EQ(out.str(),
              "quantity,temperature,density,mode,basis,vcf,volume15,result,density_air,message,"
              "code\r\n"
              "100,25.0,0.8500, Mass ,\tair ,0.9917,117.786,118.771,0.849,,\r\n"
              "120,25.0,0.8500,tonnes,,,,,,mode must be volume or mass,8\r\n"
              "120,25.0,0.8500,,ground,,,,,basis must be vacuum or air,9\r\n"
              ",25.0,0.8500,,,,,,,Enter quantity of product.,1\r\n");
    EXPECT_EQ(summary.Line(),
              "4 rows read, 1 computed, 3 refused (code 1: 1, code 8: 1, code 9: 1), 0 malformed");
}

// Rows of the 2004 edition beside 1980 ones: the factor of the commodity's table 54 to 5
// decimals (the sample table's cells at 925.3 kg/m3 and 41.25 C: 0.98107 A, 0.98036 B,
// 0.98210 D; for C with alpha60 0.0005 per F at 95 C, CTL(203 F) / CTL(59 F) = 0.92671),
// the volume and the result from it as the window's steps make them; a 1980 row
// keeps its commodity column as the file's own.
TEST(Batch, RowsOfThe2004EditionTakeTheirCommoditysTable) {
    std::istringstream in(
        "quantity,temperature,density,edition,commodity,alpha60\n"
        "1000,41.25,0.9253,2004,A,\n"
        "1000,41.25,0.9253,2004,b,\n"
        "1000,41.25,0.9253,2004, D ,\n"
        "100,41.25,0.9253,2004,,\n"
        "1000,95,0.9253,2004,C,0.0005\n"
        "120,25.0,0.8500,,diesel,\n"
        "120,25.0,0.8500,2005,,\n"
        "120,25.0,0.8500,2004,diesel,\n"
        "120,200,0.8500,2004,B,\n"
        "120,25.0,0.5000,2004,B,\n"
        "120,25.0,0.8500,2004,C,\n");
    std::ostringstream out;
    BatchSummary summary;
    BatchEdition defaults;
    defaults.commodity = calc::api2004::Commodity::D;
    RunBatch(in, out, kPlainFormat, false, &summary, defaults);
    EXPECT_EQ(out.str(),
              "quantity,temperature,density,edition,commodity,alpha60,vcf,volume15,result,"
              "density_air,density_base,iterations,message,code\r\n"
              "1000,41.25,0.9253,2004,A,,0.98107,981.070,907.784,0.9243,0.9253,1,,\r\n"
              "1000,41.25,0.9253,2004,b,,0.98036,980.360,907.127,0.9243,0.9253,1,,\r\n"
              "1000,41.25,0.9253,2004, D ,,0.98210,982.100,908.737,0.9243,0.9253,1,,\r\n"
              "100,41.25,0.9253,2004,,,0.98210,98.210,90.874,0.9243,0.9253,1,,\r\n"
              "1000,95,0.9253,2004,C,0.0005,0.92671,926.710,857.485,0.9243,0.9253,1,,\r\n"
              "120,25.0,0.8500,,diesel,,0.9917,119.004,101.153,0.849,,,,\r\n"
              "120,25.0,0.8500,2005,,,,,,,,,edition must be 1980 or 2004,11\r\n"
              "120,25.0,0.8500,2004,diesel,,,,,,,,\"commodity must be A, B, C or D\",12\r\n"
              "120,200,0.8500,2004,B,,,,,,,,the temperature is outside -50 to 150 C,13\r\n"
              "120,25.0,0.5000,2004,B,,,,,,,,the density at 60 F it gives is outside 0.6106 to "
              "1.1635 kg/l,13\r\n"
              "120,25.0,0.8500,2004,C,,,,,,,,alpha60 (per F) is no number,13\r\n");
    EXPECT_EQ(summary.Line(),
              "11 rows read, 6 computed, 5 refused (code 11: 1, code 12: 1, code 13: 3), 0 "
              "malformed");
}

// The ticket operators make: a density meter's reading at the lab's temperature and
// pressure, the factor at the tank's, the volume at the base; the same figures as explain's.
TEST(Batch, A2004RowFromAnObservedDensityGoesThroughTheBaseToTheTank) {
    std::istringstream in(
        "quantity,temperature,pressure,observed_density,observed_temperature,observed_pressure\n"
        "1000,20,0,0.8273,35,0\n"
        "1000,50,10,0.8273,35,0\n"
        "1000,20,0,0.8273,,0\n");
    std::ostringstream out;
    BatchEdition e;
    e.is2004 = true;
    RunBatch(in, out, kPlainFormat, false, nullptr, e);
    std::istringstream lines(out.str());
    std::string header, at20, at50, noLab;
    std::getline(lines, header);
    std::getline(lines, at20);
    std::getline(lines, at50);
    std::getline(lines, noLab);
    EXPECT_EQ(header,
              "quantity,temperature,pressure,observed_density,observed_temperature,"
              "observed_pressure,vcf,volume15,result,density_air,density_base,iterations,message,"
              "code\r");
    // explain --edition 2004 --commodity B --rho-observed 827.3 --observed-temperature 35
    //   --temperature 20 --unit C --base 15 --volume 1000
    const form::Ticket2004 t = form::Calculate2004([] {
        form::Request2004 q;
        q.kind = form::Request2004::Density::RhoObserved;
        q.density = 0.8273;
        q.kgPerLitre = true;
        q.observedTemperature = 35;
        q.temperature = 20;
        q.celsius = true;
        q.base = 15;
        q.volume = 1000;
        return q;
    }());
    ASSERT_TRUE(t.outcome);
    const std::string vcf = calc::FormatFixed(t.outcome->ctplRounded, 5);
    EXPECT_EQ(
        at20.substr(0, at20.find(",,")),
        "1000,20,0,0.8273,35,0," + vcf + "," + calc::FormatFixed(*t.outcome->volumeBase, 3) + "," +
            calc::FormatFixed(1000 * t.outcome->ctplRounded * t.outcome->densityBase / 1000, 3) +
            "," + calc::NumberText(t.outcome->densityBase / 1000 - 0.001) + "," +
            calc::NumberText(t.outcome->densityBase / 1000) + "," +
            std::to_string(t.outcome->iterations));
    EXPECT_TRUE(at20.ends_with(",,\r")) << at20;        // no message, no code
    EXPECT_NE(at50.substr(0, 30), at20.substr(0, 30));  // the tank's temperature counts
    EXPECT_NE(noLab.find("the observed temperature is no number,13"), std::string::npos) << noLab;
}

TEST(Batch, ALimitMessageSaysWhatIsTooLong) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"" + std::string(kMaxFieldBytes + 10, 'x'), "line 2: a field longer than 65536 bytes"},
        {kLongRecord, "line 2: a record longer than 262144 bytes"}};
    for (const auto& [row, message] : cases) {
        std::istringstream in("quantity,temperature,density\n" + row);
        std::ostringstream out;
        try {
            RunBatch(in, out, kPlainFormat);
            ADD_FAILURE() << "no error for " << message;
        } catch (const CsvError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(Batch, FieldsGoOutByteForByte) {
    // A lone CR, a CRLF and a LF inside quotes come out as they came in.
    const std::string field = "\"1\r2\r\n3\n4\"";
    EXPECT_EQ(Batch("quantity,temperature,density\n" + field + ",25.0,0.8500\n"),
              kHeaderOut + field + ",25.0,0.8500,,,,,Enter quantity of product.,4\r\n");
}

using testing_support::FailingInput;

TEST(Batch, AReadErrorNamesTheLineReachedAfterWritingEveryRowBefore) {
    std::string rows = "quantity,temperature,density\n";
    for (int i = 0; i < 100; ++i) rows += "120,25.0,0.8500\n";
    FailingInput input(rows + "12");
    std::istream in(&input);
    std::ostringstream out;
    try {
        RunBatch(in, out, kPlainFormat);
        FAIL() << "no error";
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(), "line 102: Input/output error");
    }
    std::string expected = kHeaderOut;
    for (int i = 0; i < 100; ++i) expected += kTypicalOut;
    EXPECT_EQ(out.str(), expected) << "the row cut short by the error is not computed";
}

// A first line shorter than a byte-order mark is read without asking the input for more:
// on a terminal or a pipe that would wait.
TEST(Batch, AShortFirstLineIsReadWithoutWaitingForMore) {
    for (const std::string first : {"x\n", "\xEF\n", "\xEF\xBB\n"}) {
        FailingInput input(first);  // fails if read past its text
        std::istream in(&input);
        std::ostringstream out;
        EXPECT_THROW(RunBatch(in, out, kPlainFormat), CsvError) << first;
    }
}

// An output that takes `room` bytes, then refuses every write.
class FullOutput : public std::streambuf {
  public:
    explicit FullOutput(std::size_t room) : room_(room) {}
    std::size_t taken = 0;
    std::size_t calls = 0;

  protected:
    int_type overflow(int_type c) override {
        ++calls;
        if (taken == room_) return traits_type::eof();
        ++taken;
        return c;
    }

  private:
    std::size_t room_;
};

TEST(Batch, StopsAtTheFirstFailedWrite) {
    std::string rows = "quantity,temperature,density\n";
    for (int i = 0; i < 10000; ++i) rows += "120,25.0,0.8500\n";
    std::istringstream in(rows);
    FullOutput full(kHeaderOut.size() + kTypicalOut.size());
    std::ostream out(&full);
    EXPECT_THROW(RunBatch(in, out, kPlainFormat), WriteError);
    EXPECT_EQ(full.taken, kHeaderOut.size() + kTypicalOut.size());
    EXPECT_LT(full.calls, full.taken + 2 * kTypicalOut.size()) << "rows went on after the failure";
}

TEST(Csv, Utf8Rules) {
    EXPECT_TRUE(IsUtf8("plain"));
    EXPECT_TRUE(
        IsUtf8("\xC2\xB0"
               "C \xE2\x82\xAC \xF0\x9F\x9B\xA2"));
    EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(IsUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(IsUtf8("\xE2\x82"));          // cut short
    EXPECT_FALSE(IsUtf8("\x80"));              // a lone continuation byte
}

}  // namespace
}  // namespace cli
