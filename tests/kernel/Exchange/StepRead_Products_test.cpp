#include "Exchange_TestTools.hxx"

#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <Interface_Static.hxx>
#include <OSD_ThreadPool.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Controller.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
  //! A file read into a document, summed up as text: every part with its
  //! faces' areas (all digits), then every message with its entity number.
  std::string readingOf(const std::string& thePath)
  {
    STEPCAFControl_Reader aReader;
    const quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer(aDocument))
      return "not read";
    std::string aText;
    TDF_LabelSequence aShapes;
    XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetShapes(aShapes);
    for (Standard_Integer i = 1; i <= aShapes.Length(); ++i)
    {
      aText += Exchange_TestTools::NameOf(aShapes.Value(i)) + ":";
      for (TopExp_Explorer aFace(XCAFDoc_ShapeTool::GetShape(aShapes.Value(i)), TopAbs_FACE); aFace.More(); aFace.Next())
      {
        char anArea[32];
        std::snprintf(anArea, sizeof(anArea), " %.17g", BRepGProp_Sinert(BRepGProp_Face(TopoDS::Face(aFace.Current())), gp_Pnt()).Mass());
        aText += anArea;
      }
      aText += "\n";
    }
    const Interface_CheckIterator aChecks = aReader.Reader().WS()->TransferReader()->CheckList(Standard_False);
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
    {
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbFails(); ++i)
        aText += "#" + std::to_string(aChecks.Number()) + " fail: " + aChecks.Value()->CFail(i) + "\n";
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbWarnings(); ++i)
        aText += "#" + std::to_string(aChecks.Number()) + " warning: " + aChecks.Value()->CWarning(i) + "\n";
    }
    return aText;
  }

  //! The line of theText starting with thePrefix.
  std::string lineOf(const std::string& theText, const std::string& thePrefix)
  {
    const size_t aStart = theText.find(thePrefix);
    return aStart == std::string::npos ? std::string() : theText.substr(aStart, theText.find('\n', aStart) - aStart);
  }
}

// Items are translated several at a time on the thread pool: the parts, their
// faces' areas and the messages, in order, are those of a read on one thread.
TEST(StepRead_Products, SamePartsAndMessagesOnOneAndManyThreads)
{
  STEPControl_Controller::Init();
  const Standard_Integer aLevel = Interface_Static::IVal("read.step.assembly.level");
  Interface_Static::SetIVal("read.step.assembly.level", 1);
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const Standard_Integer aSavedThreads = aPool->NbDefaultThreadsToLaunch();
  // four_parts.stp: four copies of one part, the second with a face on a
  // face instead of a surface, the third with a product among its items.
  const std::string THE_FILES[] = { std::string(ZELVORA_TEST_DATA) + "/step/four_parts.stp",
                                    std::string(ZELVORA_SAMPLES) + "/step/dm1-id-214.stp",
                                    std::string(ZELVORA_SAMPLES) + "/step/io1-cm-214.stp" };
  std::string aFourParts;
  for (const std::string& aFile : THE_FILES)
  {
    SCOPED_TRACE(aFile);
    std::string aReadings[2];
    const Standard_Integer aThreads[2] = { 1, 8 };
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      aPool->SetNbDefaultThreadsToLaunch(aThreads[aRun]);
      aReadings[aRun] = readingOf(aFile);
    }
    EXPECT_NE("not read", aReadings[0]);
    EXPECT_EQ(aReadings[0], aReadings[1]);
    if (aFourParts.empty())
      aFourParts = aReadings[0];
  }
  aPool->SetNbDefaultThreadsToLaunch(aSavedThreads);
  Interface_Static::SetIVal("read.step.assembly.level", aLevel);

  // The copies translated apart agree; the broken ones say why.
  const std::string aFirst = lineOf(aFourParts, "part1:");
  ASSERT_FALSE(aFirst.empty()) << aFourParts;
  EXPECT_EQ(aFirst.substr(6), lineOf(aFourParts, "part4:").substr(6));
  EXPECT_EQ(aFirst.substr(6), lineOf(aFourParts, "part3:").substr(6));
  const std::string aBroken = lineOf(aFourParts, "part2:");
  EXPECT_EQ(6, std::count(aFirst.begin(), aFirst.end(), ' '));
  EXPECT_EQ(5, std::count(aBroken.begin(), aBroken.end(), ' ')) << "one face left out";
  EXPECT_NE(std::string::npos, aFourParts.find("face(s) of the shell not built")) << aFourParts;
  EXPECT_NE(std::string::npos, aFourParts.find("Not a shape item: PRODUCT")) << aFourParts;
}
