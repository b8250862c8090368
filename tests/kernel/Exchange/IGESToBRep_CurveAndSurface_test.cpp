#include "IGESData_TestTools.hxx"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace
{
  using Entity = quorvane::handle<IGESData_IGESEntity>;
  //! A parameter of a fixture: an integer (or pointer) or a real.
  using Value = std::variant<int, double>;

  //! A model built entity by entity: Add returns the directory number.
  struct Fixture
  {
    quorvane::handle<IGESData_IGESModel> Model = new IGESData_IGESModel();

    Fixture(const double theResolution = 1.0e-6, const int theUnitFlag = 2)
    {
      IGESData_GlobalSection aGlobal = Model->GlobalSection();
      aGlobal.SetResolution(theResolution);
      aGlobal.SetUnitFlag(theUnitFlag);
      Model->SetGlobalSection(aGlobal);
    }

    int Add(const int theType, const std::vector<Value>& theParams, const int theForm = 0, const int theTrsf = 0)
    {
      Entity anEntity = new IGESData_IGESEntity(theType, theForm);
      for (const Value& aValue : theParams)
      {
        if (std::holds_alternative<int>(aValue))
          anEntity->AddInteger(std::get<int>(aValue));
        else
          anEntity->AddReal(std::get<double>(aValue));
      }
      anEntity->SetTransformation(theTrsf);
      Model->AddEntity(anEntity);
      return 2 * Model->NbEntities() - 1;
    }

    TopoDS_Shape Transfer(const int theDirNumber)
    {
      IGESToBRep_CurveAndSurface aTool(Model);
      return aTool.TransferGeometry(Model->EntityByDirNumber(theDirNumber));
    }

    //! The fails of the translation of theDirNumber, one per line.
    std::string Fails(const int theDirNumber) const
    {
      const quorvane::handle<Interface_Check> aCheck = Model->Check((theDirNumber + 1) / 2, Standard_False);
      std::string aText;
      for (Standard_Integer i = 1; i <= aCheck->NbFails(); ++i)
        aText += std::string(aCheck->CFail(i)) + "\n";
      return aText;
    }
  };

  int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  double length(const TopoDS_Shape& theShape)
  {
    double aLength = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anExp.Current()));
      aLength += GCPnts_AbscissaPoint::Length(aCurve);
    }
    return aLength;
  }
} // namespace

// The impeller's 277 trimmed surfaces lie on surfaces of revolution and
// B-spline surfaces, bounded by composites given both in the surfaces'
// parameters and in model space: every one must give a valid face (closed
// outer wire, pcurves and 3D curves agreeing) whichever curves are used.
class IGESToBRep_ImpellerModes : public testing::TestWithParam<std::pair<const char*, int>>
{
protected:
  void TearDown() override { Interface_Static::SetIVal("read.surfacecurve.mode", 0); }
};

TEST_P(IGESToBRep_ImpellerModes, TrimmedSurfacesGiveValidFaces)
{
  ASSERT_TRUE(Interface_Static::SetIVal("read.surfacecurve.mode", GetParam().second));
  quorvane::handle<IGESData_IGESModel> aModel = new IGESData_IGESModel();
  ASSERT_TRUE(IGESData_IGESReader::ReadFile(IGESData_TestTools::SamplePath("impeller.igs").c_str(), aModel, nullptr));
  IGESToBRep_CurveAndSurface aTool(aModel);
  EXPECT_DOUBLE_EQ(aTool.UnitFactor(), 1.0);
  int aNbTrimmed = 0, aNbValid = 0;
  std::string aFaults;
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
  {
    const Entity anEntity = aModel->Entity(i);
    if (anEntity->TypeNumber() != 144)
      continue;
    ++aNbTrimmed;
    const TopoDS_Shape aShape = aTool.TransferGeometry(anEntity);
    const bool isValid = !aShape.IsNull() && aShape.ShapeType() == TopAbs_FACE && count(aShape, TopAbs_WIRE) >= 1 &&
                         BRepCheck_Analyzer(aShape).IsValid();
    if (isValid)
      ++aNbValid;
    else if (aFaults.size() < 2000)
      aFaults += "D" + std::to_string(2 * i - 1) + " ";
  }
  EXPECT_EQ(aNbTrimmed, 277);
  EXPECT_EQ(aNbValid, 277) << aFaults;
}

INSTANTIATE_TEST_SUITE_P(Modes, IGESToBRep_ImpellerModes,
                         testing::Values(std::make_pair("AsPreferred", 0), std::make_pair("ParameterSpaceFirst", 2)),
                         [](const auto& theInfo) { return std::string(theInfo.param.first); });
