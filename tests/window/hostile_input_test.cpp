// A seeded, bounded random walk over every entry point with hostile texts, through the real
// widgets: no crash, no infinity or NaN on screen, and the inputs never changed by a run.
#include <QRegularExpression>
#include <random>
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace window {
namespace {

using testing::Form1Fixture;

const std::vector<QString> kTexts = {"",
                                     " ",
                                     "   ",
                                     "abc",
                                     "x",
                                     "+",
                                     "-",
                                     ".",
                                     "-.",
                                     "1e400",
                                     "-1e400",
                                     "1e-400",
                                     "999999999999999999999999999999",
                                     "1" + QString(320, '0'),
                                     "0." + QString(330, '0') + "1",
                                     "1.7976931348623157e308",
                                     "4.9e-324",
                                     "0",
                                     "-0",
                                     "0.0",
                                     "-1",
                                     "-0.849",
                                     "120",
                                     "0.001",
                                     "0.8500",
                                     "0.85",
                                     "0.6499",
                                     "0.650",
                                     "1.075",
                                     "1.0751",
                                     "0.8384",
                                     "0.77075",
                                     "25.0",
                                     "-18",
                                     "95",
                                     "95.1",
                                     "15",
                                     " 25.0 ",
                                     "1,234",
                                     "0,85",
                                     "(5)",
                                     "inf",
                                     "nan",
                                     "1e5",
                                     "2e15",
                                     "0.00110",
                                     "0.00075",
                                     "-0.001",
                                     "0.8",
                                     "0.7",
                                     "1e-7",
                                     "١٢",
                                     "<b>1</b>",
                                     "1.2.3"};

// Sound inputs per field, so that the walk also reaches whole calculations.
const std::vector<QString> kQuantities = {"120", "0", "100", "1234.5678", "1e6", "0.001"};
const std::vector<QString> kTemperatures = {"25.0", "-18", "95", "15", "-0.1", "40"};
const std::vector<QString> kDensities = {"0.8500", "0.650", "1.075", "0.8384", "0.7707", "0.9500"};
const std::vector<QString> kCorrections = {"0.001", "0.00075", "0.0011", "0", "-0.1", "0.85"};

const char* const kEntries[] = {"Command3",     "mnuCalculateItem", "Option3",
                                "Option4",      "Command1",         "Command2",
                                "mnuClearItem", "frmMttocmItem",    "frmCmtomtItem"};

class HostileInput : public Form1Fixture {};

TEST_F(HostileInput, RandomClicksNeverShowInfNanOrUnformattedResults) {
    std::mt19937 rng(54);
    std::uniform_int_distribution<std::size_t> text(0, kTexts.size() - 1);
    std::uniform_int_distribution<std::size_t> entry(0, std::size(kEntries) - 1);
    std::uniform_int_distribution<int> coin(0, 3);
    const QRegularExpression vcf(R"(^\d+\.\d{4}$)");
    const QRegularExpression amount(R"(^(\(\d{1,3}(,\d{3})*\.\d{3}\)|\d{1,3}(,\d{3})*\.\d{3})$)");
    int successes = 0;
    for (int i = 0; i < 3000; ++i) {
        auto pick = [&](const std::vector<QString>& sound) {
            return coin(rng) < 2 ? sound[text(rng) % sound.size()] : kTexts[text(rng)];
        };
        if (coin(rng) == 0) Text1()->setText(pick(kQuantities));
        if (coin(rng) == 0) Combo("Combo2")->setEditText(pick(kTemperatures));
        if (coin(rng) == 0) Combo("Combo1")->setEditText(pick(kDensities));
        if (coin(rng) == 0) Combo("Combo3")->setEditText(pick(kCorrections));
        if (coin(rng) == 0) Combo("Combo1")->setCurrentIndex(static_cast<int>(text(rng) * 60));
        const QString inputs[] = {Text1()->text(), ComboText("Combo2").c_str(),
                                  ComboText("Combo1").c_str(), ComboText("Combo3").c_str()};
        const std::string name = kEntries[entry(rng)];
        messages->shown.clear();
        if (name.starts_with("Command") || name.starts_with("Option")) {
            Click(name.c_str());
        } else {
            Trigger(name.c_str());
        }
        // Only the mode switches and Clear write inputs; the option clicks calculate too.
        const bool calculation = name == "Command3" || name == "mnuCalculateItem";
        const bool option = name.starts_with("Option");
        if (calculation || option) {
            const QString after[] = {Text1()->text(), ComboText("Combo2").c_str(),
                                     ComboText("Combo1").c_str(), ComboText("Combo3").c_str()};
            for (int k = 0; k < 4; ++k) ASSERT_EQ(after[k], inputs[k]) << "input " << k;
        }
        // Label22 is never shown: under Vacuum it holds whatever was typed as the density.
        for (const char* l : {"Label10", "Label13", "Label14", "Label26"}) {
            const QString caption = Label(l)->text().toLower();
            ASSERT_FALSE(caption.contains("inf") || caption.contains("nan"))
                << l << " " << caption.toStdString() << " after " << name;
        }
        ASSERT_LE(messages->shown.size(), 1u);
        if (calculation && messages->shown.empty()) {
            ++successes;
            ASSERT_TRUE(vcf.match(Label("Label10")->text()).hasMatch()) << Caption("Label10");
            ASSERT_TRUE(amount.match(Label("Label13")->text()).hasMatch()) << Caption("Label13");
            ASSERT_TRUE(amount.match(Label("Label14")->text()).hasMatch()) << Caption("Label14");
        }
    }
    EXPECT_GT(successes, 50);  // the walk does reach real calculations
}

// A paste longer than Qt's default 32,767 characters is read whole in every input: here the
// text is no number, and each field says so instead of reading a cut-short "25".
TEST_F(HostileInput, LongPastesAreReadWhole) {
    const QString pasted = "25" + QString(40000, ' ') + "9";
    const struct {
        const char* field;
        const char* message;
    } fields[] = {
        {"Text1", "Check inputed value: Enter quantity of product."},
        {"Combo2", "Check inputed value: Enter temperature from -18 to +95. Celsium degrees."},
        {"Combo1", "Check inputed value: Ente density from 0.650 to 1.075"},
        {"Combo3", "Check inputed value: Ente density from 0.650 to 1.075"}};
    for (const auto& f : fields) {
        Text1()->setText("120");
        Combo("Combo2")->setEditText("25.0");
        Combo("Combo1")->setEditText("0.8500");
        Combo("Combo3")->setEditText("0.001");
        QLineEdit* edit = std::string(f.field) == "Text1" ? Text1() : Combo(f.field)->lineEdit();
        edit->clear();
        edit->insert(pasted);  // as a paste arrives
        ASSERT_EQ(edit->text().size(), pasted.size()) << f.field;
        messages->shown.clear();
        Click("Command3");
        EXPECT_EQ(Titles(), std::vector<std::string>{f.message}) << f.field;
    }
}

}  // namespace
}  // namespace window
