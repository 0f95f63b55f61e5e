#include "computation/resources.h"
#include "stepsfixture.h"
#include "tests/support/pipeguard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::array resultFields = {
    Field::picTRQ,    Field::picTRQCopy,  Field::txtTOF,       Field::txtCFL,   Field::picVMCG,
    Field::picVMCA,   Field::picVMCA_OGE, Field::picVMCA2_OGE, Field::picTO,    Field::picOBST,
    Field::txtAPP100, Field::txtTHR100,   Field::txtTD100,     Field::txtAPP50, Field::txtTHR50,
    Field::txtTD50,   Field::txtAPP0,     Field::txtTHR0,      Field::txtTD0,
};

using ResultTexts = std::array<std::string, resultFields.size()>;

class ComputeToldTest : public StepsTest
{
protected:
    // Computes a card of 25 degrees, 1000 ft and 100000 lb; what each result field then shows.
    ResultTexts computeSampleCard()
    {
        set(Field::txtOAT, "25");
        set(Field::txtPA, "1000");
        set(Field::txtGRWT, "100000");
        computeTOLD(context);
        ResultTexts texts;
        for (std::size_t i = 0; i < resultFields.size(); ++i)
            texts[i] = text(resultFields[i]);
        return texts;
    }
};

TEST_F(ComputeToldTest, RefusesWhileApplyIsShown)
{
    // No chart file at all: a refusal that opened one would throw.
    std::filesystem::remove_all(fixture.folder() / "Resources");
    card.setApplyShown(true);
    set(Field::txtOAT, "25");
    card.writes.clear();
    computeTOLD(context);
    ASSERT_EQ(sink.boxes.size(), 1u);
    EXPECT_EQ(sink.boxes[0].text, "To avoid data corruption, please press APPLY in UNITS "
                                  "section prior to pressing Compute TOLD");
    EXPECT_EQ(sink.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(sink.boxes[0].title, "Information");
    EXPECT_TRUE(card.writes.empty());
}

TEST_F(ComputeToldTest, ComputesOnceApplyIsHidden)
{
    card.setApplyShown(true);
    computeTOLD(context);
    card.setApplyShown(false);
    computeTOLD(context);
    EXPECT_EQ(text(Field::txtPA), " 0");
    EXPECT_EQ(text(Field::picTRQ), "19600");
}

// The fields in the order each is first written.
std::vector<std::string> firstWrites(const std::vector<std::string>& writes)
{
    std::vector<std::string> fields;
    for (const auto& write : writes) {
        const std::string field = write.substr(0, write.find_first_of("=+ "));
        if (std::find(fields.begin(), fields.end(), field) == fields.end())
            fields.push_back(field);
    }
    return fields;
}

TEST_F(ComputeToldTest, RunsTheSevenStepsInOrderThroughTheCard)
{
    // 25 degrees: torque row 25, take-off factor row 32, speed bands row 9. The altitude typed
    // as 2500 is used as 2000 by every step.
    set(Field::txtOAT, "25");
    set(Field::txtPA, "2500");
    set(Field::txtGRWT, "130000");
    set(Field::txtLENGTH, "10000");
    fixture.write("TOF.txt", chartText(charts::TOF, [](int row, int column) {
                      return row == 32 && column == 3 ? 1.3 : 9;
                  }));
    card.writes.clear();
    computeTOLD(context);

    EXPECT_EQ(firstWrites(card.writes),
              (std::vector<std::string>{"txtPA",        "picTRQ",   "picTRQCopy", "txtTOF",
                                        "txtCFL",       "picVMCG",  "picVMCA",    "picVMCA_OGE",
                                        "picVMCA2_OGE", "picTO",    "picOBST",    "txtAPP100",
                                        "txtTHR100",    "txtTD100", "txtAPP50",   "txtTHR50",
                                        "txtTD50",      "txtAPP0",  "txtTHR0",    "txtTD0"}));
    EXPECT_EQ(text(Field::txtPA), " 2000");
    EXPECT_EQ(text(Field::picTRQ), " 2503");
    EXPECT_EQ(text(Field::txtTOF), "1.3");
    EXPECT_EQ(text(Field::txtCFL), "805"); // row 8 (factor 1.3), column 130 in band 5
    EXPECT_EQ(text(Field::picVMCG), "902/902.5");
    EXPECT_EQ(text(Field::picVMCA2_OGE), printed(30902));
    EXPECT_EQ(text(Field::picTO), printed(6501));
    EXPECT_EQ(text(Field::txtTD0), "6506");
    EXPECT_TRUE(sink.boxes.empty());
}

TEST_F(ComputeToldTest, SecondRunReplacesEveryResult)
{
    const ResultTexts first = computeSampleCard();

    computeTOLD(context);
    for (std::size_t i = 0; i < resultFields.size(); ++i)
        EXPECT_EQ(text(resultFields[i]), first[i]) << fieldName(resultFields[i]);

    set(Field::txtOAT, "35");
    set(Field::txtPA, "3000");
    set(Field::txtGRWT, "130000");
    computeTOLD(context);
    for (std::size_t i = 0; i < resultFields.size(); ++i) {
        const Field field = resultFields[i];
        EXPECT_NE(text(field), first[i]) << fieldName(field);
        if (isPictureBox(field)) {
            EXPECT_EQ(card.lines(field).size(), 1u) << fieldName(field);
        }
    }
}

// A chart file removed between two runs with changed conditions, or a named pipe put in its
// place: the second run stops at the step that reads it, with the error naming that file; the
// steps before it show the second run's results, that step and those after it still the first
// run's. A pipe, which no process writes to, must fail as fast as a missing file.
struct RemovedChart
{
    const char* fileName;
    std::size_t firstUntouched; // index into resultFields
};

constexpr auto removedCharts = std::to_array<RemovedChart>({
    {"torque.txt", 0},
    {"TOF.txt", 2},
    {"UCFL.txt", 3},
    {"GMCS_W.txt", 4},
    {"GMCS_WO.txt", 4},
    {"VMCA_IGE.txt", 5},
    {"VMCA_OGE.txt", 5},
    {"VMCA2_OGE.txt", 5},
    {"TO_OC_SPD.txt", 8},
    {"LAND_SPD.txt", 10},
});

TEST_F(ComputeToldTest, ChartRemovedOrPipedBetweenRunsStopsAtItsStep)
{
    for (const bool piped : {false, true}) {
        for (const auto& removed : removedCharts) {
            SCOPED_TRACE(std::string(removed.fileName) + (piped ? " piped" : " removed"));
            writeAllEncodedCharts(fixture);
            const ResultTexts first = computeSampleCard();

            const auto path = resourcePath(removed.fileName, fixture.folder());
            fixture.remove(removed.fileName);
            std::optional<PipeGuard> pipe;
            if (piped)
                pipe.emplace(path);
            set(Field::txtOAT, "35");
            set(Field::txtPA, "3000");
            set(Field::txtGRWT, "130000");
            std::optional<ResourceError> failure;
            try {
                computeTOLD(context);
            } catch (const ResourceError& error) {
                failure = error;
            }
            if (pipe) {
                EXPECT_FALSE(pipe->released());
            }
            ASSERT_TRUE(failure) << "no error";
            EXPECT_EQ(resourceErrorText(*failure), "File not found: " + path.string());
            EXPECT_EQ(failure->path(), path);
            EXPECT_EQ(text(Field::txtPA), removed.firstUntouched == 0 ? "3000" : " 3000");
            for (std::size_t i = 0; i < resultFields.size(); ++i) {
                const bool fromFirstRun = i >= removed.firstUntouched;
                EXPECT_EQ(text(resultFields[i]) == first[i], fromFirstRun)
                    << fieldName(resultFields[i]);
            }
            // Writing the charts again must not open the pipe.
            fixture.remove(removed.fileName);
        }
    }
}

} // namespace
