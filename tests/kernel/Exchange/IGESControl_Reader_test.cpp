#include "IGESData_TestTools.hxx"
#include "IGESRead_TestTools.hxx"
#include "SanitizerTestTools.h"

#include <BRep_Tool.hxx>
#include <IGESControl_Reader.hxx>
#include <OSD_ThreadPool.hxx>
#include <TopoDS.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

// The shape reader takes one shape per root, and stops at once when the
// user asks.
TEST(IGESControl_Reader, OneShapePerRootUntilTheUserStops)
{
  IGESControl_Controller::Init();
  for (const bool isBreaking : { false, true })
  {
    SCOPED_TRACE(isBreaking);
    IGESControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(IGESData_TestTools::SamplePath("sample_ansys.igs").c_str()));
    ASSERT_EQ(4, aReader.NbRootsForTransfer());
    const quorvane::handle<Message_ProgressIndicator> aProgress =
      isBreaking ? new IGESData_TestTools::BreakingProgress() : nullptr;
    EXPECT_EQ(isBreaking ? 0 : 4, aReader.TransferRoots(aProgress));
    EXPECT_EQ(isBreaking ? 0 : 4, aReader.NbShapes());
    int aNbVertices = 0;
    for (TopExp_Explorer anExp(aReader.OneShape(), TopAbs_VERTEX); !aReader.OneShape().IsNull() && anExp.More(); anExp.Next())
      ++aNbVertices;
    EXPECT_EQ(isBreaking ? 0 : 4, aNbVertices);
    EXPECT_NE(std::string::npos, IGESRead_TestTools::TransferMessages(aReader).find("322 warning"));
  }
}

namespace
{
  //! What a read of thePath gives, shape by shape: faces, area and the
  //! largest tolerance; then the translation's messages in the model.
  std::string readingOf(const std::string& thePath)
  {
    IGESControl_Reader aReader;
    EXPECT_EQ(IFSelect_RetDone, aReader.ReadFile(thePath.c_str()));
    aReader.TransferRoots();
    std::ostringstream aText;
    aText.precision(17);
    for (Standard_Integer i = 1; i <= aReader.NbShapes(); ++i)
    {
      int aNbFaces = 0;
      double aTolerance = 0.0;
      for (TopExp_Explorer anExp(aReader.Shape(i), TopAbs_FACE); anExp.More(); anExp.Next(), ++aNbFaces)
        aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(TopoDS::Face(anExp.Current())));
      for (TopExp_Explorer anExp(aReader.Shape(i), TopAbs_EDGE); anExp.More(); anExp.Next())
        aTolerance = std::max(aTolerance, BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())));
      aText << i << ": " << aNbFaces << " faces, area " << IGESData_TestTools::Area(aReader.Shape(i)) << ", tolerance "
            << aTolerance << "\n";
    }
    const quorvane::handle<IGESData_IGESModel> aModel = aReader.IGESModel();
    for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
    {
      const quorvane::handle<Interface_Check> aCheck = aModel->Check(i, Standard_False);
      for (Standard_Integer k = 1; k <= aCheck->NbFails(); ++k)
        aText << "D" << 2 * i - 1 << " fail: " << aCheck->CFail(k) << "\n";
      for (Standard_Integer k = 1; k <= aCheck->NbWarnings(); ++k)
        aText << "D" << 2 * i - 1 << " warning: " << aCheck->CWarning(k) << "\n";
    }
    return aText.str();
  }
}

// Roots are translated several at a time on the thread pool: the shapes and
// the messages, in file order, are those of a read on one thread.
TEST(IGESControl_Reader, SameShapesAndMessagesOnOneAndManyThreads)
{
  IGESControl_Controller::Init();
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const Standard_Integer aSavedThreads = aPool->NbDefaultThreadsToLaunch();
  // Under the address sanitizer the first 28 surfaces of the impeller (cut
  // by tests/tools/iges_first_roots.py) stand for its 277: two readings of
  // the whole file take a tenth of the test's time limit there.
  const bool isCut = SanitizerTestTools::THE_ADDRESS_SANITIZER;
  const std::string aPath = isCut ? std::string(ZELVORA_TEST_DATA) + "/iges/impeller_first_28.igs"
                                  : IGESData_TestTools::SamplePath("impeller.igs");
  const char* const aLastShape = isCut ? "\n28: " : "\n277: ";
  std::string aReadings[2];
  const Standard_Integer aThreads[2] = { 1, 8 };
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    aPool->SetNbDefaultThreadsToLaunch(aThreads[aRun]);
    aReadings[aRun] = readingOf(aPath);
  }
  aPool->SetNbDefaultThreadsToLaunch(aSavedThreads);
  EXPECT_NE(std::string::npos, aReadings[0].find(aLastShape));
  EXPECT_EQ(aReadings[0], aReadings[1]);
}

namespace
{
  using IGESRead_TestTools::ModelBuilder;

  struct PlacementCase
  {
    const char* Name;
    int InstanceMatrix;   //!< 0 none, 1 a quarter turn about Z lifted by 10, 2 a matrix pointing to itself
    int DefinitionMatrix; //!< 0 none, 1 a lift by 3
    double Offset[3];
    double Scale;
    double Expected[3];
  };
}

// An instance places its definition by its matrix after its offset and
// scale; a definition's own matrix moves its members first.
TEST(IGESControl_Reader, SubfigureInstancePlacement)
{
  const PlacementCase THE_CASES[] = {
    { "offset and scale", 0, 0, { 0, 20, 0 }, 2.0, { 2, 20, 0 } },
    { "the instance's matrix", 1, 0, { 0, 0, 0 }, 1.0, { 0, 1, 10 } },
    { "the matrix after the offset", 1, 0, { 5, 0, 0 }, 1.0, { 0, 6, 10 } },
    { "the definition's matrix", 0, 1, { 10, 0, 0 }, 1.0, { 11, 0, 3 } },
    { "a matrix chain that holds itself", 2, 0, { 0, 0, 0 }, 1.0, { 0, 0, 0 } },
  };
  IGESControl_Controller::Init();
  for (const PlacementCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ModelBuilder aBuilder;
    const int aTurn = aBuilder.Add(124, 0, { 0.0, -1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 10.0 }, 1);
    const int aLift = aBuilder.Add(124, 0, { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 3.0 }, 1);
    const int aLoop = aBuilder.Add(124, 0, { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 }, 1);
    aBuilder.Last->SetTransformation(aLoop);
    const int aPin = aBuilder.Point(1, 0, 0, 1);
    const int aDef = aBuilder.Add(308, 0, { 0, "D", 1, aPin }, 1);
    if (aCase.DefinitionMatrix == 1)
      aBuilder.Last->SetTransformation(aLift);
    aBuilder.Add(408, 0, { aDef, aCase.Offset[0], aCase.Offset[1], aCase.Offset[2], aCase.Scale });
    if (aCase.InstanceMatrix != 0)
      aBuilder.Last->SetTransformation(aCase.InstanceMatrix == 1 ? aTurn : aLoop);

    IGESControl_Reader aReader;
    ASSERT_TRUE(IGESRead_TestTools::ReadModel(aReader, aBuilder.Model));
    const bool isBroken = aCase.InstanceMatrix == 2;
    EXPECT_EQ(isBroken ? 0 : 1, aReader.TransferRoots());
    if (isBroken)
    {
      EXPECT_NE(std::string::npos, IGESRead_TestTools::TransferMessages(aReader).find("408 fail"));
      continue;
    }
    TopExp_Explorer anExp(aReader.Shape(1), TopAbs_VERTEX);
    ASSERT_TRUE(anExp.More());
    const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
    EXPECT_NEAR(aCase.Expected[0], aPoint.X(), 1e-9);
    EXPECT_NEAR(aCase.Expected[1], aPoint.Y(), 1e-9);
    EXPECT_NEAR(aCase.Expected[2], aPoint.Z(), 1e-9);
  }
}
