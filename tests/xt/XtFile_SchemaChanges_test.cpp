#include "XtTestTools.h"

#include <XtData_Model.h>
#include <XtFile_Schema.h>
#include <XtGeom_Line.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

  // The values of a LINE node of the 13006 layout after its index.
  const std::string THE_LINE = XtTest::LineValues();

  const char* const APPLY = "SCH_1300000_99999_13006";
  const char* const PARSE_ONLY = "SCH_1300000_13006_13005";
  const char* const PLAIN = "SCH_1300000_99999_88888";
}

//! A schema change before the first LINE of a file, in one of the modes,
//! and what the read gives.
struct ChangeCase
{
  const char* Name;
  const char* Key;
  std::string Nodes;
  int Result;
  double PvecX; //!< the line's pvec x; 0 when the field is gone
};

class XtFile_SchemaChanges : public testing::TestWithParam<ChangeCase>
{
};

TEST_P(XtFile_SchemaChanges, EditListsAndNewTypes)
{
  std::istringstream aStream(XtTest::Front(GetParam().Key, "250 ") + GetParam().Nodes + "1 0 ");
  quorvane::handle<XtData_Model> aModel = new XtData_Model();
  ASSERT_EQ(GetParam().Result, aModel->Read(aStream));
  if (GetParam().Result != 0)
  {
    return;
  }
  quorvane::handle<XtGeom_Line> aLine;
  for (int i = 1; i <= aModel->NbEntities() && aLine.IsNull(); ++i)
  {
    aLine = quorvane::handle<XtGeom_Line>::DownCast(aModel->Value(i));
  }
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(GetParam().PvecX, aLine->pvec.X());
}

INSTANTIATE_TEST_SUITE_P(
  Changes, XtFile_SchemaChanges,
  testing::Values(
    ChangeCase{"Unchanged255", APPLY, "30 255 1 " + THE_LINE, 0, 1.0},
    ChangeCase{"CopyEvery", APPLY, "30 9 CCCCCCCCCZ1 " + THE_LINE, 0, 1.0},
    // C, D, then Z at position 2: field 1 kept, the rest gone.
    ChangeCase{"CopyDeleteStop", APPLY, "30 3 CDZ1 7 ", 0, 0.0},
    ChangeCase{"InsertBeforePvec", APPLY, "30 10 CCCCCCCI5 scale0 0 1 fCCZ1 7 0 0 0 0 0 +4.5 1 2 3 0 0 1 ", 0, 1.0},
    // A name the field-name table lacks: id 0, read and given to no one.
    ChangeCase{"AppendUnknownName", APPLY, "30 10 CCCCCCCCCA3 zzz0 0 1 dZ1 " + THE_LINE + "5 ", 0, 1.0},
    ChangeCase{"DeletePvec", APPLY, "30 8 CCCCCCCDCZ1 7 0 0 0 0 0 +0 0 1 ", 0, 0.0},
    ChangeCase{"BlankBetweenCommandsFails", APPLY, "30 9 C CCCCCCCCZ1 " + THE_LINE, -1, 0.0},
    ChangeCase{"UnknownCommandFails", APPLY, "30 9 CCXZ1 " + THE_LINE, -1, 0.0},
    ChangeCase{"ParseOnlyDropsEdits", PARSE_ONLY, "30 3 CDZ1 " + THE_LINE, 0, 1.0},
    ChangeCase{"PlainReadsNoChange", PLAIN, "30 1 " + THE_LINE, 0, 1.0},
    // A type the base lacks: described once, at its first node.
    ChangeCase{"NewNodeType", APPLY,
               "250 2 3 NEW4 desc5 count0 0 1 d7 entries0 1 1 dT2 5 9 3 4 250 1 6 1 7 30 255 1 " + THE_LINE, 0, 1.0},
    ChangeCase{"NewTypeUnknownInPlainMode", PLAIN, "250 2 5 9 3 4 30 1 " + THE_LINE, -1, 0.0}),
  [](const testing::TestParamInfo<ChangeCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtFile_Schema, BuiltInDataAgreeWithTheNameTables)
{
  EXPECT_EQ(86, XtFile_NbCSchemas);
  EXPECT_EQ(126, XtFile_Schema::FindFieldDriver("values", 15));
  EXPECT_EQ(0, XtFile_Schema::FindFieldDriver("values", 14));
  EXPECT_TRUE(XtFile_Schema::Get(99999).IsNull());
  EXPECT_EQ(31100, XtFile_Schema::GetLast()->Number());
  EXPECT_EQ(105, XtFile_Schema::Get(13006)->NbNodes());
  EXPECT_EQ(101, XtFile_Schema::Get(9008)->NbNodes());
  // Every copy is new: a change to one never reaches another.
  quorvane::handle<XtFile_Schema> aFirst = XtFile_Schema::Get(13006);
  aFirst->Node(30)->AppendField(QRV_PARASOLID_FIELD{'d', 0, 0, 0});
  EXPECT_EQ(aFirst->Node(30)->NbFields() - 1, XtFile_Schema::Get(13006)->Node(30)->NbFields());
  // The printed 31100 descriptions.
  const quorvane::handle<XtFile_Node> aPoint = XtFile_Schema::GetLast()->Node(29);
  ASSERT_EQ(6, aPoint->NbFields());
  EXPECT_EQ('v', aPoint->Field(6).Letter);
  const quorvane::handle<XtFile_Node> aChars = XtFile_Schema::GetLast()->Node(84);
  EXPECT_EQ(1, aChars->VariableFlag());
  EXPECT_EQ(1, XtFile_Schema::GetLast()->Node(122)->VariableFlag());
  const quorvane::handle<XtFile_Node> aTransform = XtFile_Schema::GetLast()->Node(100);
  ASSERT_EQ(9, aTransform->NbFields());
  EXPECT_EQ(9, aTransform->Field(5).ElementCount);
}
