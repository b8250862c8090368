// The one-line form of the PMI component's messages.
#include "../ImportExport/ImportExportTestTools.h"

#include <Tavrix_MessageTool.h>

#include <gtest/gtest.h>

TEST(Tavrix_MessageTool, SendsOneLineWithTheObjectWhenNamed)
{
  struct Row
  {
    const char* Context;
    const char* Text;
    const char* Name;
    Message_Gravity Gravity;
    const char* Line;
  };
  const Row aRows[] = {
    {"PMI dimension import", "failed to import from invalid object", "Dim 3", Message_Fail,
     "PMI dimension import -> object 'Dim 3' : failed to import from invalid object"},
    {"PMI validate linear dimension", "points of attachment are not computed.", "", Message_Info,
     "PMI validate linear dimension : points of attachment are not computed."},
    {"PMI datum import", "failed to import from invalid document", "it's A", Message_Warning,
     "PMI datum import -> object 'it's A' : failed to import from invalid document"},
    {"PMI tolerance import", "", "", Message_Fail, "PMI tolerance import : "},
  };
  for (const Row& aRow : aRows)
  {
    IETest::MessageRecorder aRecorder;
    Tavrix_MessageTool::Send(aRow.Context, aRow.Text, aRow.Name, aRow.Gravity);
    ASSERT_EQ(1u, aRecorder.Texts().size()) << aRow.Line;
    EXPECT_EQ(aRow.Line, aRecorder.Texts()[0]);
    EXPECT_EQ(aRow.Gravity, aRecorder.Gravities()[0]);
  }
}
