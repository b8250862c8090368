#include "StepRead_TestModel.hxx"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Interface_Static.hxx>
#include <StepRead_Topology.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <Geom_Surface.hxx>

namespace
{
  // The shape items of every representation of a model, each built once in
  // the units of the representation's context.
  struct Built
  {
    TopoDS_Compound Shape;
    int NbItems = 0;
    int NbFails = 0;
    std::string FirstFails;
  };

  bool isShapeItem(const quorvane::handle<StepData_Entity>& theItem)
  {
    return theItem->IsKind("MANIFOLD_SOLID_BREP") || theItem->IsKind("SHELL_BASED_SURFACE_MODEL")
           || theItem->IsKind("BREP_WITH_VOIDS") || theItem->IsKind("FACETED_BREP");
  }

  Built buildAll(const std::string& thePath)
  {
    Built aBuilt;
    quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    EXPECT_EQ(StepData_StepReader::ReadFile(thePath.c_str(), aModel, aCheck), 0) << thePath;
    quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(aModel);
    StepRead_Context aContext(aModel, aProcess);
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aBuilt.Shape);
    std::set<const Standard_Transient*> aDone;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const auto aRep = quorvane::handle<StepData_Entity>::DownCast(aModel->Value(i));
      if (aRep.IsNull() || aRep->IsComplex())
        continue;
      const std::string aType = aRep->Type().ToCString();
      if (aType.size() < 14 || aType.compare(aType.size() - 14, 14, "REPRESENTATION") != 0)
        continue;
      const auto& aFields = aRep->PartValue(1).Fields;
      if (aFields.size() != 3 || aFields[1].Kind() != StepData_ParamKind_List)
        continue;
      const auto aContextEntity = quorvane::handle<StepData_Entity>::DownCast(aFields[2].Entity());
      for (int j = 1; j <= aFields[1].NbItems(); ++j)
      {
        const auto anItem = quorvane::handle<StepData_Entity>::DownCast(aFields[1].Item(j).Entity());
        if (anItem.IsNull() || !isShapeItem(anItem) || !aDone.insert(anItem.get()).second)
          continue;
        aContext.SetUnits(aContextEntity);
        const TopoDS_Shape aShape = StepRead_Topology::Shape(anItem, aContext);
        if (!aShape.IsNull())
          aBuilder.Add(aBuilt.Shape, aShape);
        ++aBuilt.NbItems;
      }
    }
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const quorvane::handle<Interface_Check> anEntityCheck = aProcess->Check(aModel->Value(i));
      aBuilt.NbFails += anEntityCheck->NbFails();
      for (int j = 1; j <= anEntityCheck->NbFails() && aBuilt.FirstFails.size() < 2000; ++j)
        aBuilt.FirstFails += "#" + std::to_string(i) + " " + aModel->Value(i)->DynamicType()->Name() + ": "
                             + anEntityCheck->CFail(j) + "\n";
    }
    return aBuilt;
  }

  // The file's own count of a simple instance type, by its bytes.
  int countInstances(const std::string& thePath, const std::string& theType)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    const std::string aText((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
    int aCount = 0;
    const std::string aKey = "=" + theType + "(";
    std::string aCompact;
    aCompact.reserve(aText.size());
    for (const char c : aText)
      if (c != ' ' && c != '\r' && c != '\n' && c != '\t')
        aCompact.push_back(c);
    for (size_t aPos = aCompact.find(aKey); aPos != std::string::npos; aPos = aCompact.find(aKey, aPos + 1))
      ++aCount;
    return aCount;
  }

  std::string sample(const std::string& theName) { return std::string(ZELVORA_SAMPLES) + "/step/" + theName; }
} // namespace

// Every B-Rep of the real files: as many faces as ADVANCED_FACE instances,
// no fail, closed shells using each edge twice; valid shapes (the files
// marked so: the others hold faces the healing's projection does not yet
// bring into valid wires).
TEST(StepRead_Topology, RealFilesGiveValidShapesWithEveryFace)
{
  struct Case
  {
    const char* Name;
    bool Valid;
  };
  const Case THE_FILES[] = {{"base_interface_AP203.STEP", true},
                            {"base_interface_AP214.STEP", true},
                            {"dm1-id-214.stp", false},
                            {"io1-cm-214.stp", true},
                            {"nist_ctc_01_asme1_ap203.stp", false},
                            {"nist_ctc_01_asme1_ap242-e1.stp", true},
                            {"nist_ctc_02_asme1_ap242-e2.stp", false},
                            {"nist_ctc_03_asme1_ap242-e2.stp", true},
                            {"nist_ctc_05_asme1_rd.stp", false},
                            {"nist_ftc_07_asme1_rd.stp", false},
                            {"nist_ftc_10_asme1_ap242-e2.stp", false},
                            {"nist_ftc_11_asme1_rb.stp", true},
                            {"sg1-c5-214.stp", true},
                            {"ATS1-out.stp", true},
                            {"s1-c5-214/FOOT_BACK_000.stp", false},
                            {"s1-c5-214/FOOT_FRONT_000.stp", true},
                            {"s1-c5-214/HEAD_BACK.stp", true},
                            {"s1-c5-214/HEAD_FRONT.stp", true},
                            {"s1-c5-214/MAINBODY_BACK.stp", false},
                            {"s1-c5-214/MAINBODY_FRONT.stp", false},
                            {"s1-c5-214/TAIL_MIDDLE_PART.stp", true},
                            {"s1-c5-214/TAIL_TURBINE.stp", false}};
  for (const Case& aCase : THE_FILES)
  {
    SCOPED_TRACE(aCase.Name);
    const Built aBuilt = buildAll(sample(aCase.Name));
    EXPECT_EQ(aBuilt.NbFails, 0) << aBuilt.FirstFails;
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes(aBuilt.Shape, TopAbs_FACE, aFaces);
    EXPECT_EQ(aFaces.Extent(), countInstances(sample(aCase.Name), "ADVANCED_FACE"));
    if (aFaces.Extent() == 0)
      continue;
    if (aCase.Valid)
    {
      BRepCheck_Analyzer aCheck(aBuilt.Shape);
      std::string aText;
      for (const auto& aFault : aCheck.Faults())
        aText += std::to_string(static_cast<int>(aFault.Status)) + " ";
      EXPECT_TRUE(aCheck.IsValid()) << aText;
    }
    for (TopExp_Explorer aShell(aBuilt.Shape, TopAbs_SHELL); aShell.More(); aShell.Next())
    {
      if (!BRep_Tool::IsClosed(aShell.Current()))
        continue;
      TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
      TopExp::MapShapesAndAncestors(aShell.Current(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
      std::map<const TopoDS_TShape*, int> aUses;
      for (TopExp_Explorer anEdge(aShell.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next())
        ++aUses[anEdge.Current().TShape().get()];
      for (int i = 1; i <= anEdgeFaces.Extent(); ++i)
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
        if (!BRep_Tool::Degenerated(anEdge))
          ASSERT_EQ(aUses[anEdge.TShape().get()], 2) << "edge " << i;
      }
    }
  }
}

// Lengths in inches come out in millimetres: the shapes' bounds are the
// file's vertex coordinates times 25.4, the same for both schemas of the
// part. Angles in degrees: the cones and circles of the degree file meet
// their edges within the file's precision, which they would not with the
// angles taken as radians.
TEST(StepRead_Topology, FileUnitsBecomeMillimetresAndRadians)
{
  for (const char* aName : {"base_interface_AP203.STEP", "base_interface_AP214.STEP"})
  {
    SCOPED_TRACE(aName);
    quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    ASSERT_EQ(StepData_StepReader::ReadFile(sample(aName).c_str(), aModel, aCheck), 0);
    Bnd_Box aRaw;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const auto aVertex = quorvane::handle<StepData_Entity>::DownCast(aModel->Value(i));
      if (aVertex.IsNull() || !aVertex->IsKind("VERTEX_POINT"))
        continue;
      const auto aPoint = quorvane::handle<StepData_Entity>::DownCast(aVertex->PartValue(1).Fields[1].Entity());
      const StepData_Field& aCoords = aPoint->PartValue(1).Fields[1];
      aRaw.Add(gp_Pnt(aCoords.Item(1).Real(), aCoords.Item(2).Real(), aCoords.Item(3).Real()));
    }
    const Built aBuilt = buildAll(sample(aName));
    Bnd_Box aBox;
    for (TopExp_Explorer aVertex(aBuilt.Shape, TopAbs_VERTEX); aVertex.More(); aVertex.Next())
      aBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())));
    double aRawMin[3], aRawMax[3], aMin[3], aMax[3];
    aRaw.Get(aRawMin[0], aRawMin[1], aRawMin[2], aRawMax[0], aRawMax[1], aRawMax[2]);
    aBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int d = 0; d < 3; ++d)
    {
      EXPECT_NEAR(aMin[d], aRawMin[d] * 25.4, 1e-9);
      EXPECT_NEAR(aMax[d], aRawMax[d] * 25.4, 1e-9);
    }
  }

  const Built aDegrees = buildAll(sample("nist_ftc_07_asme1_rd.stp"));
  int aNbConeEdges = 0;
  for (TopExp_Explorer aFace(aDegrees.Shape, TopAbs_FACE); aFace.More(); aFace.Next())
  {
    const TopoDS_Face& aFaceShape = TopoDS::Face(aFace.Current());
    if (BRep_Tool::Surface(aFaceShape)->DynamicType()->Name() != std::string("Geom_ConicalSurface"))
      continue;
    for (TopExp_Explorer anEdge(aFaceShape, TopAbs_EDGE); anEdge.More(); anEdge.Next())
    {
      ++aNbConeEdges;
      EXPECT_LT(BRep_Tool::Tolerance(TopoDS::Edge(anEdge.Current())), 0.05);
    }
  }
  EXPECT_GT(aNbConeEdges, 0);
}
