#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <AcisData_MakeLaw.h>
#include <AcisGeom_Records.h>

#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <TopExp_Explorer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using namespace AcisTest;

namespace
{
  //! A law field as a SAT 700 record writes it.
  std::string lawField(const std::string& theText)
  {
    const std::string aField = "@" + std::to_string(theText.size()) + " " + theText;
    return theText == "null_law" ? aField : aField + " 0";
  }

  //! A body of one sphere of radius 1 centred at (theX, 0, 0), in a file of
  //! unit theUnit, carrying a pattern of the six laws given (TransformVec,
  //! XVector, YVector, Scale, ZVector, KeepFlag); its lump carries it too
  //! when theOnLump.
  std::string patterned(const std::vector<std::string>& theLaws, const double theX, const char* theUnit,
                        const bool theOnLump)
  {
    std::string aPattern = "APATTERN $-1 -1";
    for (const std::string& aLaw : theLaws)
      aPattern += " " + lawField(aLaw);
    std::ostringstream aText;
    aText << "700 0 1 0\n@4 Test @6 ACIS 7 @24 Thu Dec 17 12:00:00 2026\n" << theUnit << " 1e-06 1e-10\n"
          << "body $-1 -1 $5 0 0 $1 $-1 $-1 #\n"
          << "lump $-1 -1 " << (theOnLump ? "$5 0 0" : "$-1") << " $-1 $2 $0 #\n"
          << "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
          << "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single #\n"
          << "sphere-surface $-1 -1 $-1 " << theX << " 0 0 1 1 0 0 0 0 1 forward_v I I I I #\n"
          << aPattern << " #\n"
          << "End-of-ACIS-data\n";
    return aText.str();
  }

  struct Expanded
  {
    std::vector<gp_Pnt> Centres;
    std::vector<double> Volumes;
    std::vector<std::string> Fails;
  };

  Expanded expand(const std::string& theBytes)
  {
    Expanded aResult;
    const TopoDS_Shape aShape = ReadShapeAndChecks(theBytes, aResult.Fails, true);
    for (TopExp_Explorer aSolids(aShape, TopAbs_SOLID); aSolids.More(); aSolids.Next())
    {
      // The sphere's one face bounds it.
      TopExp_Explorer aFaces(aSolids.Current(), TopAbs_FACE);
      if (!aFaces.More())
        continue;
      const BRepGProp_Face aFace(TopoDS::Face(aFaces.Current()));
      BRepGProp_Sinert anArea;
      BRepGProp_Vinert aVolume;
      aVolume.SetLocation(gp_Pnt());
      aVolume.Perform(aFace, anArea);
      aResult.Centres.push_back(aVolume.CentreOfMass());
      aResult.Volumes.push_back(aVolume.Mass());
    }
    return aResult;
  }
}

// A pattern puts a copy of the body at every element its keep law keeps,
// the element at the lower limits where the body is; its translations
// take the file's unit; one carried by the body and its lump expands once.
TEST(AcisData_Pattern, BodiesAreCopiedToTheElementsTheyKeep)
{
  const std::string THE_NULL = "null_law";
  const std::string THE_QUARTER_X = "vec(cos(x*pi/2),sin(x*pi/2),0)";
  const std::string THE_QUARTER_Y = "vec(-sin(x*pi/2),cos(x*pi/2),0)";
  const struct
  {
    const char* Name;
    std::vector<std::string> Laws;
    double X;
    const char* Unit;
    bool IsOnLump;
    std::vector<gp_Pnt> Centres;
    const char* Fail;
  } THE_CASES[] = {
    { "keep all but 2",
      { "domain(vec(20*x,0,0),0,3)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, "x<>2" }, 0.0, "1", false,
      { gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(60, 0, 0) }, nullptr },
    { "keep all, unit 2, on the lump too",
      { "domain(vec(20*x,0,0),1,4)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, THE_NULL }, 0.0, "2", true,
      { gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0), gp_Pnt(80, 0, 0), gp_Pnt(120, 0, 0) }, nullptr },
    { "two parameters, the first outermost",
      { "domain(vec(10*x,10*y,0),0,1,0,1)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, THE_NULL }, 0.0, "1", false,
      { gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0) }, nullptr },
    { "quarter turns about z",
      { "domain(vec(0,0,0),0,3)", THE_QUARTER_X, THE_QUARTER_Y, THE_NULL, THE_NULL, THE_NULL }, 10.0, "1", false,
      { gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0), gp_Pnt(-10, 0, 0), gp_Pnt(0, -10, 0) }, nullptr },
    { "keep law that does not parse keeps none",
      { "domain(vec(20*x,0,0),0,3)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, "x<>" }, 0.0, "1", false,
      { gp_Pnt(0, 0, 0) }, nullptr },
    { "no domain", { "vec(20*x,0,0)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, THE_NULL }, 0.0, "1", false,
      { gp_Pnt(0, 0, 0) }, "Cannot determine dimension of the pattern" },
    { "unbounded domain", { "domain(vec(x,0,0),0,1e100)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, THE_NULL }, 0.0,
      "1", false, { gp_Pnt(0, 0, 0) }, "Cannot determine dimension of the pattern" },
    { "more elements than any file holds",
      { "domain(vec(x,y,0),0,999,0,100)", THE_NULL, THE_NULL, THE_NULL, THE_NULL, THE_NULL }, 0.0, "1", false,
      { gp_Pnt(0, 0, 0) }, "Cannot determine dimension of the pattern" },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const Expanded aResult = expand(patterned(aCase.Laws, aCase.X, aCase.Unit, aCase.IsOnLump));
    ASSERT_EQ(aCase.Centres.size(), aResult.Centres.size()) << (aResult.Fails.empty() ? "" : aResult.Fails.front());
    const double aRadius = std::atof(aCase.Unit);
    for (size_t anIndex = 0; anIndex < aCase.Centres.size(); ++anIndex)
    {
      EXPECT_LT(aResult.Centres[anIndex].Distance(aCase.Centres[anIndex]), 1e-6) << anIndex;
      EXPECT_LT(Relative(aResult.Volumes[anIndex], 4.0 / 3.0 * M_PI * std::pow(aRadius, 3)), 1e-6);
    }
    if (aCase.Fail == nullptr)
      EXPECT_TRUE(aResult.Fails.empty()) << aResult.Fails.front();
    else
      EXPECT_EQ(std::vector<std::string>{ aCase.Fail }, aResult.Fails);
  }
}

// The pattern's record reads its six laws and writes them back, in both
// forms; the parameters come from the laws.
TEST(AcisData_Pattern, LawsOfTheRecordComeBack)
{
  const std::string aText = patterned({ "domain(vec(20*x,y,0),0,3,1,2)", "null_law", "null_law", "2", "null_law", "x<>2" },
                                      0.0, "1", false);
  for (const bool isText : { true, false })
  {
    SCOPED_TRACE(isText);
    const quorvane::handle<AcisData_AcisModel> aModel = Read(Write(Read(aText), isText, 700));
    const quorvane::handle<AcisGeom_APattern> aPattern = quorvane::handle<AcisGeom_APattern>::DownCast(aModel->GetRecord(6));
    ASSERT_FALSE(aPattern.IsNull());
    EXPECT_TRUE(aPattern->IsValid());
    EXPECT_STREQ("domain(vec(20*x,y,0),0,3,1,2)", aPattern->Law(AcisGeom_APattern::TransformVec)->Text().ToCString());
    EXPECT_TRUE(aPattern->Law(AcisGeom_APattern::XVector).IsNull());
    EXPECT_STREQ("x<>2", aPattern->Law(AcisGeom_APattern::KeepFlag)->Text().ToCString());
    EXPECT_EQ(2, aPattern->GetNbParams());
    quorvane::handle<TColStd_HArray2OfInteger> aLimits;
    ASSERT_TRUE(aPattern->GetLimits(aLimits));
    EXPECT_EQ(0, aLimits->Value(1, 1));
    EXPECT_EQ(3, aLimits->Value(1, 2));
    EXPECT_EQ(1, aLimits->Value(2, 1));
    EXPECT_EQ(2, aLimits->Value(2, 2));
    NCollection_Sequence<double> aParameters;
    aParameters.Append(2.0);
    aParameters.Append(1.0);
    EXPECT_FALSE(aPattern->GetKeepFlag(aParameters));
    const gp_Trsf aTrsf = aPattern->GetTrsf(aParameters);
    EXPECT_NEAR(2.0, aTrsf.ScaleFactor(), 1e-15);
    EXPECT_LT(gp_Pnt(1, 0, 0).Transformed(aTrsf).Distance(gp_Pnt(42, 1, 0)), 1e-12);
  }
}

// The geometry law data refer to becomes the kernel objects their laws
// evaluate, in the scale of the translation: the line through (0, 0, 10)
// along y at its parameter 3, plus the origin moved by (10, 20, 30).
TEST(AcisData_Pattern, LawDataAreTranslatedForTheirLaws)
{
  const quorvane::handle<AcisData_AcisModel> aModel = Read(
    "700 0 2 0\n@4 Test @6 ACIS 7 @24 Thu Dec 17 12:00:00 2026\n1 1e-06 1e-10\n"
    "straight-curve $-1 -1 $-1 0 0 1 0 1 0 I I #\n"
    "transform $-1 -1 1 0 0 0 1 0 0 0 1 1 2 3 1 no_rotate no_reflect no_shear #\n"
    "End-of-ACIS-data\n");
  const quorvane::handle<AcisLaw_LawEnt> aLaw = new AcisLaw_LawEnt();
  aLaw->SetText("edge1(x)+trans2(vec(0,0,0))");
  aLaw->AppendLawData(new AcisLaw_LawData("EDGE", aModel->GetRecord(1)));
  aLaw->AppendLawData(new AcisLaw_LawData("TRANS", aModel->GetRecord(2)));
  gp_XYZ aValue;
  EXPECT_FALSE(aLaw->Evaluate(aValue));
  AcisData_MakeLaw aMaker(new Transfer_TransientProcess(), nullptr, 10.0);
  ASSERT_TRUE(aMaker.Build(aLaw));
  aLaw->GetParam(1)->SetValue(3.0);
  ASSERT_TRUE(aLaw->Evaluate(aValue));
  EXPECT_LT((aValue - gp_XYZ(10.0, 23.0, 40.0)).Modulus(), 1e-9);
  // Data of kinds not made here, and a law without data.
  const quorvane::handle<AcisLaw_LawEnt> aWire = new AcisLaw_LawEnt();
  aWire->SetText("1");
  EXPECT_FALSE(aMaker.Build(aWire));
  aWire->AppendLawData(new AcisLaw_LawData("WIRE", aModel->GetRecord(1)));
  EXPECT_FALSE(aMaker.Build(aWire));
}
