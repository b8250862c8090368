#include <AcisLaw_LawEnt.h>

#include <Geom_Line.hxx>
#include <Geom_Transformation.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
  quorvane::handle<AcisLaw_LawEnt> law(const std::string& theText, const std::vector<double>& theValues)
  {
    const quorvane::handle<AcisLaw_LawEnt> aLaw = new AcisLaw_LawEnt();
    aLaw->SetText(theText.c_str());
    for (size_t anIndex = 0; anIndex < theValues.size() && static_cast<int>(anIndex) < aLaw->NbParams(); ++anIndex)
      aLaw->GetParam(static_cast<int>(anIndex) + 1)->SetValue(theValues[anIndex]);
    return aLaw;
  }

  //! "1+1+...+1" of theCount terms.
  std::string longSum(const int theCount)
  {
    std::string aText = "1";
    for (int anIndex = 1; anIndex < theCount; ++anIndex)
      aText += "+1";
    return aText;
  }
}

// Scalar laws: numbers, parameters, operators in their order, functions
// and tests, at the parameters' values.
TEST(AcisLaw_LawEnt, ScalarLaws)
{
  const struct
  {
    const char* Text;
    std::vector<double> Values;
    int NbParams;
    double Expected;
  } THE_CASES[] = {
    { "2.5e1", {}, 0, 25.0 },
    { "x^2+1", { 3.0 }, 1, 10.0 },
    { "-x^2", { 3.0 }, 1, -9.0 },
    { "2^3^2", {}, 0, 512.0 },
    { "1-2-3", {}, 0, -4.0 },
    { "12/2/3", {}, 0, 2.0 },
    { "X*Y+z", { 2.0, 3.0, 4.0 }, 3, 10.0 },
    { "t*2", { 4.0 }, 1, 8.0 },
    { "cos(pi)+ln(e)", {}, 0, 0.0 },
    { "x<>2", { 2.0 }, 1, 0.0 },
    { "x<>2", { 3.0 }, 1, 1.0 },
    { "x>=2", { 2.0 }, 1, 1.0 },
    { "x==2", { 2.0 }, 1, 1.0 },
    { "not(x<1)", { 0.0 }, 1, 0.0 },
    { "if(x>1, 10, 20)", { 1.0 }, 1, 20.0 },
    { "min(x,1)+max(y,5)+mod(7,4)", { 3.0, 2.0 }, 2, 9.0 },
    { "dot(vec(1,2,3),vec(4,5,6))", {}, 0, 32.0 },
    { "size(vec(3,0,4))", {}, 0, 5.0 },
    { "term(vec(7,8,9),2)", {}, 0, 8.0 },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    const quorvane::handle<AcisLaw_LawEnt> aLaw = law(aCase.Text, aCase.Values);
    EXPECT_EQ(aCase.NbParams, aLaw->NbParams());
    double aValue = 0.0;
    ASSERT_TRUE(aLaw->Evaluate(aValue));
    EXPECT_NEAR(aCase.Expected, aValue, 1e-12);
    gp_XYZ aVector;
    EXPECT_FALSE(aLaw->Evaluate(aVector));
  }
}

// Vector laws, and the domain a law declares for its parameters.
TEST(AcisLaw_LawEnt, VectorLawsAndDomains)
{
  const struct
  {
    const char* Text;
    std::vector<double> Values;
    gp_XYZ Expected;
  } THE_CASES[] = {
    { "vec(cos(x),sin(x),0)", { M_PI / 2.0 }, gp_XYZ(0.0, 1.0, 0.0) },
    { "vec(x,y,z)*2", { 1.0, 2.0, 3.0 }, gp_XYZ(2.0, 4.0, 6.0) },
    { "2*vec(1,0,0)+vec(0,1,0)-vec(0,0,x)", { 1.0 }, gp_XYZ(2.0, 1.0, -1.0) },
    { "-vec(1,2,3)/2", {}, gp_XYZ(-0.5, -1.0, -1.5) },
    { "cross(vec(1,0,0),vec(0,1,0))", {}, gp_XYZ(0.0, 0.0, 1.0) },
    { "norm(vec(3,0,4))", {}, gp_XYZ(0.6, 0.0, 0.8) },
    { "vec(x,1)", { 5.0 }, gp_XYZ(5.0, 1.0, 0.0) },
    { "domain(vec(10*x,y,0),0,3,-1,1)", { 2.0, 0.5 }, gp_XYZ(20.0, 0.5, 0.0) },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text);
    const quorvane::handle<AcisLaw_LawEnt> aLaw = law(aCase.Text, aCase.Values);
    gp_XYZ aValue;
    ASSERT_TRUE(aLaw->Evaluate(aValue));
    EXPECT_LT((aValue - aCase.Expected).Modulus(), 1e-12);
    double aScalar = 0.0;
    EXPECT_FALSE(aLaw->Evaluate(aScalar));
  }
  const quorvane::handle<AcisLaw_LawEnt> aLaw = law("domain(vec(10*x,y,0),0,3,-1,1)", {});
  double aLow = 0.0, aHigh = 0.0;
  ASSERT_TRUE(aLaw->Domain(1, aLow, aHigh));
  EXPECT_EQ(0.0, aLow);
  EXPECT_EQ(3.0, aHigh);
  ASSERT_TRUE(aLaw->Domain(2, aLow, aHigh));
  EXPECT_EQ(-1.0, aLow);
  EXPECT_EQ(1.0, aHigh);
  EXPECT_FALSE(aLaw->Domain(3, aLow, aHigh));
  EXPECT_FALSE(law("vec(x,0,0)", {})->Domain(1, aLow, aHigh));
}

// A law that does not parse keeps its text and evaluates to nothing; one
// that parses fails where its value is no number or its kinds do not match.
TEST(AcisLaw_LawEnt, LawsThatGiveNoValue)
{
  const struct
  {
    std::string Text;
    bool IsParsed;
  } THE_CASES[] = {
    { "x+", false },
    { "foo", false },
    { "vec(1,2", false },
    { "2 3", false },
    { "edge0(x)", false },
    { std::string(5000, '(') + "1" + std::string(5000, ')'), false },
    { longSum(5000), false },
    { "sqrt(0-1)", true },
    { "1/0", true },
    { "ln(0)", true },
    { "vec(1,2)+3", true },
    { "vec(1,2)+vec(1,2,3)", true },
    { "vec(1,2,3)/vec(1,1,1)", true },
    { "foo(1)", true },
    { "term(vec(1,2),3)", true },
    { "edge1(x)", true },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Text.substr(0, 40));
    const quorvane::handle<AcisLaw_LawEnt> aLaw = law(aCase.Text, { 1.0 });
    EXPECT_EQ(aCase.IsParsed, aLaw->IsParsed());
    EXPECT_EQ(aCase.Text, aLaw->Text().ToCString());
    double aValue = 0.0;
    gp_XYZ aVector;
    EXPECT_FALSE(aLaw->Evaluate(aValue));
    EXPECT_FALSE(aLaw->Evaluate(aVector));
  }
}

// Laws evaluate the kernel objects of their law data: a curve at a
// parameter, a placement of a point.
TEST(AcisLaw_LawEnt, LawDataAreEvaluatedThroughTheirKernelObjects)
{
  const quorvane::handle<AcisLaw_LawEnt> aLaw = law("edge1(x)+trans2(vec(1,0,0))", {});
  const quorvane::handle<AcisLaw_LawData> anEdge = new AcisLaw_LawData("EDGE", nullptr);
  anEdge->SetKernel(new Geom_Line(gp_Pnt(0.0, 0.0, 1.0), gp_Dir(0.0, 1.0, 0.0)));
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(0.0, 0.0, 5.0));
  const quorvane::handle<AcisLaw_LawData> aPlacement = new AcisLaw_LawData("TRANS", nullptr);
  aPlacement->SetKernel(new Geom_Transformation(aShift));
  aLaw->AppendLawData(anEdge);
  gp_XYZ aValue;
  // The second law data is missing.
  EXPECT_FALSE(aLaw->Evaluate(aValue));
  aLaw->AppendLawData(aPlacement);
  ASSERT_EQ(1, aLaw->NbParams());
  aLaw->GetParam(1)->SetValue(3.0);
  ASSERT_TRUE(aLaw->Evaluate(aValue));
  EXPECT_LT((aValue - gp_XYZ(1.0, 3.0, 6.0)).Modulus(), 1e-12);
  // A law datum of another kind than the law names.
  const quorvane::handle<AcisLaw_LawEnt> aWrong = law("trans1(vec(1,0,0))", {});
  aWrong->AppendLawData(anEdge);
  EXPECT_FALSE(aWrong->Evaluate(aValue));
}
