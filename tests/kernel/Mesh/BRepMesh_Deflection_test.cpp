#include <BRepMesh_Deflection.hxx>

#include "BRepMesh_TestModel.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace
{
  //! Counts the warnings sent to the default messenger while attached.
  class WarningCount : public Message_Printer
  {
  public:
    WarningCount() { SetTraceLevel(Message_Trace); Message::DefaultMessenger()->AddPrinter(this); }
    ~WarningCount() override = default;
    void Detach() { Message::DefaultMessenger()->RemovePrinter(this); }

    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean) const override
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      if (theGravity == Message_Warning)
        myTexts.push_back(TCollection_AsciiString(theString).ToCString());
    }
    std::vector<std::string> Texts() const
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      return myTexts;
    }

  private:
    mutable std::mutex myMutex;
    mutable std::vector<std::string> myTexts;
  };

  const Standard_Real THE_NAN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const Standard_Real THE_INF = std::numeric_limits<Standard_Real>::infinity();

  IMeshData_Edge edgeRecord(const TopoDS_Edge& theEdge)
  {
    IMeshData_Edge aRecord;
    aRecord.Edge = theEdge;
    return aRecord;
  }
}

TEST(BRepMesh_Deflection, CheckParametersRefusesDeflectionsAndMendsAngles)
{
  struct Row
  {
    const char*      Name;
    Standard_Real    Deflection;
    Standard_Real    Angle;
    Standard_Boolean IsAccepted;
    Standard_Real    AngleAfter;
    Standard_Boolean IsWarned;
  };
  const Row aRows[] = {
    {"defaults", 0.001, 0.5, Standard_True, 0.5, Standard_False},
    {"angle kept", 0.1, 1.2, Standard_True, 1.2, Standard_False},
    {"deflection 0", 0.0, 0.5, Standard_False, 0.5, Standard_False},
    {"deflection -1", -1.0, 0.5, Standard_False, 0.5, Standard_False},
    {"deflection NaN", THE_NAN, 0.5, Standard_False, 0.5, Standard_False},
    {"deflection inf", THE_INF, 0.5, Standard_False, 0.5, Standard_False},
    {"angle 0", 0.1, 0.0, Standard_True, 0.5, Standard_True},
    {"angle pi", 0.1, M_PI, Standard_True, 0.5, Standard_True},
    {"angle 4", 0.1, 4.0, Standard_True, 0.5, Standard_True},
    {"angle NaN", 0.1, THE_NAN, Standard_True, 0.5, Standard_True},
    {"angle -inf", 0.1, -THE_INF, Standard_True, 0.5, Standard_True},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<WarningCount> aWarnings = new WarningCount();
    IMeshTools_Parameters aParams;
    aParams.Deflection = aRow.Deflection;
    aParams.Angle      = aRow.Angle;
    EXPECT_EQ(BRepMesh_Deflection::CheckParameters(aParams), aRow.IsAccepted);
    EXPECT_EQ(aParams.Angle, aRow.AngleAfter);
    aWarnings->Detach();
    EXPECT_EQ(aWarnings->Texts().size(), aRow.IsWarned ? 1u : 0u);
    if (aRow.IsAccepted)
    {
      EXPECT_EQ(aParams.AngleInterior, aParams.Angle);
      EXPECT_EQ(aParams.DeflectionInterior, aParams.Deflection);
    }
  }
}

TEST(BRepMesh_Deflection, CheckParametersKeepsGivenInteriorValuesAndDropsNonFiniteMinSize)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection         = 0.1;
  aParams.DeflectionInterior = 0.05;
  aParams.AngleInterior      = 0.3;
  aParams.MinSize            = THE_NAN;
  ASSERT_TRUE(BRepMesh_Deflection::CheckParameters(aParams));
  EXPECT_EQ(aParams.DeflectionInterior, 0.05);
  EXPECT_EQ(aParams.AngleInterior, 0.3);
  EXPECT_EQ(aParams.MinSize, -1.0);
}

TEST(BRepMesh_Deflection, EdgeDeflections)
{
  const TopoDS_Edge aUnit  = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge();
  const TopoDS_Edge aTiny  = BRepBuilderAPI_MakeEdge(gp_Pnt(5, 5, 5), gp_Pnt(5, 5 + 1.0e-6, 5)).Edge();
  const TopoDS_Edge aSlant = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0)).Edge();
  struct Row
  {
    const char*      Name;
    TopoDS_Edge      Edge;
    Standard_Real    Deflection;
    Standard_Boolean Relative;
    Standard_Real    MinSize;
    Standard_Boolean AdjustMinSize;
    Standard_Real    ExpectedDeflection;
    Standard_Real    ExpectedMinSize;
  };
  const Row aRows[] = {
    {"absolute", aUnit, 0.01, Standard_False, -1.0, Standard_False, 0.01, 0.001},
    {"relative unit edge", aUnit, 0.01, Standard_True, -1.0, Standard_False, 0.01, 0.001},
    {"relative 1e-6 edge", aTiny, 0.01, Standard_True, -1.0, Standard_False, 1.0e-8, 1.0e-9},
    {"relative by largest extent", aSlant, 0.1, Standard_True, -1.0, Standard_False, 0.4, 0.04},
    {"given MinSize kept", aUnit, 0.01, Standard_False, 0.5, Standard_False, 0.01, 0.5},
    {"given MinSize adjusted", aUnit, 0.01, Standard_False, 0.5, Standard_True, 0.01, 0.001},
    {"small MinSize not raised", aUnit, 0.01, Standard_False, 1.0e-5, Standard_True, 0.01, 1.0e-5},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection    = aRow.Deflection;
    aParams.Relative      = aRow.Relative;
    aParams.MinSize       = aRow.MinSize;
    aParams.AdjustMinSize = aRow.AdjustMinSize;
    aParams.Angle         = 0.25;
    IMeshData_Edge anEdge = edgeRecord(aRow.Edge);
    BRepMesh_Deflection::ComputeDeflection(anEdge, aParams);
    EXPECT_NEAR(anEdge.Deflection, aRow.ExpectedDeflection, 1.0e-9 * aRow.ExpectedDeflection);
    EXPECT_NEAR(anEdge.MinSize, aRow.ExpectedMinSize, 1.0e-9 * aRow.ExpectedMinSize);
    EXPECT_EQ(anEdge.AngularDeflection, 0.25);
  }
}

TEST(BRepMesh_Deflection, FaceDeflections)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(2.0, 3.0, 1.0).Shape();
  IMeshTools_Parameters aDefaults;
  IMeshData_Model aModel = MakeTestModel(aBox, aDefaults);
  ASSERT_EQ(aModel.NbFaces(), 6);
  // The first face of the box lies in a plane of constant x: its extent is 3.
  Standard_Real aFaceExtent = 0.0;
  {
    IMeshTools_Parameters aParams;
    aParams.Relative           = Standard_True;
    aParams.DeflectionInterior = 1.0;
    BRepMesh_Deflection::ComputeDeflection(aModel.Faces[0], aModel, aParams);
    aFaceExtent = aModel.Faces[0].Deflection;
    EXPECT_TRUE(aFaceExtent == 2.0 || aFaceExtent == 3.0) << aFaceExtent;
  }
  BRep_Builder aBuilder;
  aBuilder.UpdateFace(aModel.Faces[0].Face, 0.05);
  struct Row
  {
    const char*      Name;
    Standard_Real    Deflection;
    Standard_Real    Interior;
    Standard_Real    AngleInterior;
    Standard_Boolean Relative;
    Standard_Boolean Force;
    Standard_Real    ExpectedDeflection;
    Standard_Real    ExpectedAngle;
  };
  const Row aRows[] = {
    {"interior from boundary", 0.01, -1.0, -1.0, Standard_False, Standard_False, 0.01, 0.5},
    {"interior own", 0.01, 0.02, 0.2, Standard_False, Standard_False, 0.02, 0.2},
    {"relative", 0.01, -1.0, -1.0, Standard_True, Standard_False, 0.01 * aFaceExtent, 0.5},
    {"forced to tolerance", 0.01, -1.0, -1.0, Standard_False, Standard_True, 0.05, 0.5},
    {"forced below deflection", 0.1, -1.0, -1.0, Standard_False, Standard_True, 0.1, 0.5},
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    IMeshTools_Parameters aParams;
    aParams.Deflection          = aRow.Deflection;
    aParams.DeflectionInterior  = aRow.Interior;
    aParams.AngleInterior       = aRow.AngleInterior;
    aParams.Relative            = aRow.Relative;
    aParams.ForceFaceDeflection = aRow.Force;
    BRepMesh_Deflection::ComputeDeflection(aModel.Faces[0], aModel, aParams);
    EXPECT_NEAR(aModel.Faces[0].Deflection, aRow.ExpectedDeflection, 1.0e-12);
    EXPECT_NEAR(aModel.Faces[0].MinSize, 0.1 * aRow.ExpectedDeflection, 1.0e-12);
    EXPECT_EQ(aModel.Faces[0].AngularDeflection, aRow.ExpectedAngle);
  }
}
