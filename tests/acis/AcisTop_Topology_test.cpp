#include "AcisTestTools.h"

#include <AcisAttr_AttribGenString.h>
#include <AcisAttr_AttribRgb.h>
#include <AcisTop_Body.h>
#include <AcisTop_CoEdge.h>
#include <AcisTop_Edge.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Tolerant.h>

#include <Interface_EntityIterator.hxx>

#include <gtest/gtest.h>

using namespace AcisTest;

namespace
{
  //! A text header of theVersion: its first line only before 200, an extra line from 2500 to 2900.
  std::string header(int theVersion)
  {
    std::string aText = std::to_string(theVersion) + " 0 1 0\n";
    if (theVersion >= 200)
      aText += "@1 a @1 b @1 c\n1 1e-06 1e-10\n";
    if (theVersion >= 2500 && theVersion <= 2900)
      aText += "extra\n";
    return aText;
  }

  //! Fails and warnings of every record of theModel.
  int nbMessages(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    int aCount = 0;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
    {
      const quorvane::handle<Interface_Check> aCheck = theModel->Header()->FindCheck(theModel->GetRecord(anIndex));
      if (!aCheck.IsNull())
        aCount += aCheck->NbFails() + aCheck->NbWarnings();
    }
    return aCount;
  }

  std::string keywords(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    std::string aText;
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      aText += Keyword(theModel, anIndex) + (theModel->GetRecord(anIndex)->IsValid() ? " " : "! ");
    return aText;
  }
}

TEST(AcisTop_Topology, ModelsComeBackAtEveryWrittenVersion)
{
  for (const char* aFile : { "armblnk.hh.sat", "prism.sat" })
  {
    const quorvane::handle<AcisData_AcisModel> aModel = Read(ReadFile(SamplePath(aFile)));
    const std::string aKeywords = keywords(aModel);
    ASSERT_EQ(0, nbMessages(aModel)) << aFile;
    for (const int aVersion : { 106, 400, 700, 1600, 2600, 20800, 21200, 21500, 21800 })
      for (const bool isText : { true, false })
      {
        SCOPED_TRACE(std::string(aFile) + " at " + std::to_string(aVersion) + (isText ? " SAT" : " SAB"));
        const std::string aWritten = Write(aModel, isText, aVersion);
        const quorvane::handle<AcisData_AcisModel> aBack = Read(aWritten);
        EXPECT_EQ(aVersion, aBack->Version());
        EXPECT_EQ(aKeywords, keywords(aBack));
        EXPECT_EQ(0, nbMessages(aBack));
        const std::string aRewritten = Write(aBack, isText, aVersion);
        EXPECT_EQ(WithoutDate(aWritten, aModel->Header()->Date().ToCString()),
                  WithoutDate(aRewritten, aBack->Header()->Date().ToCString()));
      }
  }
}

TEST(AcisTop_Topology, FieldsUnderVersionGates)
{
  const struct
  {
    const char* Name;
    int Version;
    const char* Record;
    bool IsValid;
    const char* Rewritten; //!< the record as written back, after its number
  } THE_ROWS[] = {
    { "body before 101 holds a shell", 100, "body $-1 $1 $-1 $-1 #\nshell $-1 $-1 $-1 $-1 $0 #", true,
      "body $-1 $1 $-1 $-1 #" },
    { "body box at 2600", 2600, "body $-1 -1 -1 $-1 $-1 $-1 $-1 false #", true, "body $-1 -1 -1 $-1 $-1 $-1 $-1 0 #" },
    { "body box with points", 1200, "body $-1 -1 $-1 $-1 $-1 $-1 $-1 true 0 0 0 1 1 1 #", true,
      "body $-1 -1 $-1 $-1 $-1 $-1 $-1 0 #" },
    { "face without sidedness at 104", 104, "face $-1 $-1 $-1 $-1 $-1 $-1 reversed #", true, "face $-1 $-1 $-1 $-1 $-1 $-1 1 #" },
    { "face single at 105", 105, "face $-1 $-1 $-1 $-1 $-1 $-1 forward single #", true, "face $-1 $-1 $-1 $-1 $-1 $-1 forward single #" },
    { "face double in", 700, "face $-1 -1 $-1 $-1 $-1 $-1 $-1 $-1 forward double in #", true,
      "face $-1 -1 $-1 $-1 $-1 $-1 $-1 $-1 forward double in #" },
    { "face without sense", 700, "face $-1 -1 $-1 $-1 $-1 $-1 $-1 $-1 #", false, nullptr },
    { "coedge sense as number before 202", 201, "coedge $-1 $-1 $-1 $-1 $-1 rev $-1 $-1 #", true,
      "coedge $-1 $-1 $-1 $-1 $-1 1 $-1 $-1 #" },
    { "coedge integer from 21800", 21800, "coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 #", true,
      "coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 #" },
    { "edge without parameters at 400", 400, "edge $-1 $-1 $-1 $-1 $-1 forward #", true, "edge $-1 $-1 $-1 $-1 $-1 forward #" },
    { "edge tolerance kind at 20800", 20800,
      "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @7 unknown T 1 2 3 4 5 6 #", true,
      "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @7 unknown T 1 2 3 4 5 6 #" },
    { "tolerant coedge range at 700", 700, "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 $-1 0.5 2 #", true,
      "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 $-1 0.5 2 #" },
    { "tolerant coedge curve from 21800", 21800,
      "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 0 1 $-1 4 straight 0 0 0 1 0 0 F 0 F 1 #", true,
      "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 0 1 $-1 4 straight 0 0 0 1 0 0 F 0 F 1 #" },
    { "tolerant coedge without its curve", 21800, "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 0 1 $-1 4 #",
      false, nullptr },
    { "tolerant coedge with a surface inside", 21800,
      "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 3 $-1 0 1 $-1 4 plane 0 0 0 0 0 1 1 0 0 forward_v I I I I #", false,
      nullptr },
    { "tolerant edge", 700, "tedge-edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @7 unknown 0.001 #", true,
      "tedge-edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @7 unknown 0.001 #" },
    { "tolerant edge without tolerance warns", 700, "tedge-edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @7 unknown #", true,
      nullptr },
    { "tolerant vertex", 21800, "tvertex-vertex $-1 -1 $-1 $-1 0 $-1 0.01 #", true, "tvertex-vertex $-1 -1 $-1 $-1 0 $-1 0.01 #" },
    { "tolerant vertex without tolerance", 21800, "tvertex-vertex $-1 -1 $-1 $-1 0 $-1 #", false, nullptr },
    { "vertex orientation from 21200", 21200, "vertex $-1 -1 $-1 $-1 7 $-1 #", true, "vertex $-1 -1 $-1 $-1 0 $-1 #" },
    { "name attribute before 1600 with actions", 700,
      "name_attrib-gen-attrib $-1 -1 $-1 $-1 $-1 copy keep_one ignore copy @4 abcd #", true,
      "name_attrib-gen-attrib $-1 -1 $-1 $-1 $-1 copy keep_one ignore copy @4 abcd #" },
    { "string attribute without value", 700,
      "string_attrib-name_attrib-gen-attrib $-1 -1 $-1 $-1 $-1 lose lose lose copy @1 n #", false, nullptr },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<AcisData_AcisModel> aModel = Read(header(aRow.Version) + aRow.Record + "\n");
    ASSERT_GE(aModel->NbRecords(), 1);
    EXPECT_EQ(aRow.IsValid, aModel->GetRecord(1)->IsValid());
    if (aRow.Rewritten == nullptr)
    {
      EXPECT_EQ(1, nbMessages(aModel));
      continue;
    }
    const std::string aText = Write(aModel, true, aRow.Version);
    EXPECT_NE(std::string::npos, aText.find(std::string("\n-0 ") + aRow.Rewritten + "\n")) << aText;
  }
}

TEST(AcisTop_Topology, EdgeToleranceWithMissingRealsWarns)
{
  const quorvane::handle<AcisData_AcisModel> aModel =
    Read(header(20800) + "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @7 unknown T 1 2 #\n");
  ASSERT_EQ(1, aModel->NbRecords());
  EXPECT_TRUE(aModel->GetRecord(1)->IsValid());
  const quorvane::handle<Interface_Check> aCheck = aModel->Header()->FindCheck(aModel->GetRecord(1));
  ASSERT_FALSE(aCheck.IsNull());
  EXPECT_EQ(0, aCheck->NbFails());
  EXPECT_GE(aCheck->NbWarnings(), 1);
}

TEST(AcisTop_Topology, PointersMustNameRecordsOfTheirKind)
{
  // The loop's face pointer names the loop itself; its coedge pointer a missing record.
  const quorvane::handle<AcisData_AcisModel> aModel = Read(header(700) + "-0 loop $-1 -1 $-1 $-1 $-1 $0 #\n-1 loop $-1 -1 $-1 $-1 $9 $-1 #\n");
  ASSERT_EQ(2, aModel->NbRecords());
  EXPECT_FALSE(aModel->GetRecord(1)->IsValid());
  EXPECT_FALSE(aModel->GetRecord(2)->IsValid());
}

TEST(AcisTop_Topology, ChainsStopAtRepeats)
{
  // A ring of four coedges, and a chain that runs into the ring's second one.
  std::string aText = header(700);
  for (int anIndex = 0; anIndex < 4; ++anIndex)
    aText += "-" + std::to_string(anIndex) + " coedge $-1 -1 $-1 $" + std::to_string((anIndex + 1) % 4) + " $"
             + std::to_string((anIndex + 3) % 4) + " $-1 $-1 forward $-1 $-1 #\n";
  aText += "-4 coedge $-1 -1 $-1 $1 $-1 $-1 $-1 forward $-1 $-1 #\n";
  const quorvane::handle<AcisData_AcisModel> aModel = Read(aText);
  ASSERT_EQ(5, aModel->NbRecords());
  const quorvane::handle<AcisTop_CoEdge> aFirst = quorvane::handle<AcisTop_CoEdge>::DownCast(aModel->GetRecord(1));
  const quorvane::handle<AcisTop_CoEdge> aTail = quorvane::handle<AcisTop_CoEdge>::DownCast(aModel->GetRecord(5));
  ASSERT_FALSE(aFirst.IsNull());
  ASSERT_FALSE(aTail.IsNull());
  EXPECT_EQ(4, aFirst->NbSibling(aFirst));
  EXPECT_EQ(5, aFirst->NbSibling(aTail));
  EXPECT_EQ(0, aFirst->NbSibling(nullptr));
  Interface_EntityIterator anIterator;
  aFirst->FillSubShapes(aFirst, anIterator);
  EXPECT_EQ(4, anIterator.NbEntities());
  EXPECT_EQ(aFirst->Previous(), aModel->GetRecord(4));
}

TEST(AcisTop_Topology, AttributeChainsResolveAndLoopsEnd)
{
  // Two colour attributes of a body that point at each other both ways.
  const quorvane::handle<AcisData_AcisModel> aModel = Read(
    header(700) + "-0 body $1 -1 $-1 $-1 $-1 $-1 #\n-1 rgb_color-st-attrib $-1 -1 $2 $2 $0 1 0.5 0 #\n"
    "-2 string_attrib-name_attrib-gen-attrib $-1 -1 $1 $1 $0 lose lose lose copy @4 name @5 value #\n");
  ASSERT_EQ(3, aModel->NbRecords());
  const quorvane::handle<AcisTop_Body> aBody = quorvane::handle<AcisTop_Body>::DownCast(aModel->GetRecord(1));
  ASSERT_FALSE(aBody.IsNull());
  const quorvane::handle<AcisAttr_AttribRgb> aColour = quorvane::handle<AcisAttr_AttribRgb>::DownCast(aBody->Attribute());
  ASSERT_FALSE(aColour.IsNull());
  EXPECT_EQ(0.5, aColour->Green());
  const quorvane::handle<AcisAttr_AttribGenString> aString = quorvane::handle<AcisAttr_AttribGenString>::DownCast(aColour->Next());
  ASSERT_FALSE(aString.IsNull());
  EXPECT_STREQ("value", aString->Value().ToCString());
  EXPECT_EQ(aBody, aString->Owner());
  Interface_EntityIterator anIterator;
  aBody->FillShared(anIterator);
  EXPECT_EQ(2, anIterator.NbEntities());
}

TEST(AcisTop_Topology, TolerantRecordsComeBackAtEveryWrittenVersion)
{
  // A tolerant coedge on a tolerant edge between two tolerant vertices.
  const std::string aRecords =
    "tcoedge-coedge $-1 -1 $-1 $0 $0 $-1 $1 forward $-1 0 $-1 0.25 0.75 $-1 0 straight 0 0 0 1 0 0 F 0 F 1 #\n"
    "tedge-edge $-1 -1 $-1 $2 0 $3 1 $0 $-1 forward @7 unknown 0.001 #\n"
    "tvertex-vertex $-1 -1 $-1 $1 0 $-1 1e-05 #\n"
    "tvertex-vertex $-1 -1 $-1 $1 0 $-1 2e-05 #\n";
  const quorvane::handle<AcisData_AcisModel> aModel = Read(header(21800) + aRecords);
  ASSERT_EQ("tcoedge-coedge tedge-edge tvertex-vertex tvertex-vertex ", keywords(aModel));
  ASSERT_EQ(0, nbMessages(aModel));
  for (const int aVersion : { 106, 400, 700, 20800, 21500, 21800 })
    for (const bool isText : { true, false })
    {
      SCOPED_TRACE(std::to_string(aVersion) + (isText ? " SAT" : " SAB"));
      const std::string aWritten = Write(aModel, isText, aVersion);
      const quorvane::handle<AcisData_AcisModel> aBack = Read(aWritten);
      EXPECT_EQ(keywords(aModel), keywords(aBack));
      EXPECT_EQ(0, nbMessages(aBack));
      const quorvane::handle<AcisTop_TCoEdge> aCoEdge = quorvane::handle<AcisTop_TCoEdge>::DownCast(aBack->GetRecord(1));
      const quorvane::handle<AcisTop_TEdge> anEdge = quorvane::handle<AcisTop_TEdge>::DownCast(aBack->GetRecord(2));
      const quorvane::handle<AcisTop_TVertex> aVertex = quorvane::handle<AcisTop_TVertex>::DownCast(aBack->GetRecord(4));
      ASSERT_FALSE(aCoEdge.IsNull() || anEdge.IsNull() || aVertex.IsNull());
      EXPECT_EQ(0.75, aCoEdge->EndParameter());
      EXPECT_EQ(aVersion >= 21800, !aCoEdge->Curve().IsNull());
      EXPECT_EQ(anEdge, aCoEdge->Edge());
      EXPECT_EQ(0.001, anEdge->Tolerance());
      EXPECT_EQ(2e-05, aVertex->Tolerance());
      EXPECT_EQ(aVertex, anEdge->EndVertex());
      const std::string aRewritten = Write(aBack, isText, aVersion);
      EXPECT_EQ(WithoutDate(aWritten, aModel->Header()->Date().ToCString()),
                WithoutDate(aRewritten, aBack->Header()->Date().ToCString()));
    }
}
