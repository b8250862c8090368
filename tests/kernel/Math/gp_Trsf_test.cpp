// Transformations: composition, inverse, powers, the different ways to make a
// rotation, frame changes and the forms and parts callers read back.
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Ax2d.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
  struct TrsfCase
  {
    const char* Name;
    std::function<gp_Trsf()> Make;
    //! The same map written out independently of gp_Trsf.
    std::function<gp_XYZ(const gp_XYZ&)> Expected;
    gp_TrsfForm Form;
    Standard_Boolean IsNegative;
  };

  const gp_Ax1 THE_TILTED_AXIS(gp_Pnt(1, -2, 0.5), gp_Dir(1, 2, 2));

  gp_XYZ rodrigues(const gp_XYZ& theP, const gp_Ax1& theAxis, const Standard_Real theAngle)
  {
    const gp_XYZ aK = theAxis.Direction().XYZ();
    const gp_XYZ aV = theP - theAxis.Location().XYZ();
    const gp_XYZ aRot = aV * std::cos(theAngle) + aK.Crossed(aV) * std::sin(theAngle)
                      + aK * (aK.Dot(aV) * (1.0 - std::cos(theAngle)));
    return aRot + theAxis.Location().XYZ();
  }

  const std::vector<TrsfCase>& trsfCases()
  {
    static const std::vector<TrsfCase> THE_CASES = {
      { "Identity", [] { return gp_Trsf(); }, [](const gp_XYZ& p) { return p; }, gp_Identity, false },
      { "Translation",
        [] { gp_Trsf t; t.SetTranslation(gp_Vec(1, -2, 3)); return t; },
        [](const gp_XYZ& p) { return p + gp_XYZ(1, -2, 3); }, gp_Translation, false },
      { "RotationTiltedAxis",
        [] { gp_Trsf t; t.SetRotation(THE_TILTED_AXIS, 0.7); return t; },
        [](const gp_XYZ& p) { return rodrigues(p, THE_TILTED_AXIS, 0.7); }, gp_Rotation, false },
      { "ScaleAboutPoint",
        [] { gp_Trsf t; t.SetScale(gp_Pnt(1, 1, 1), 2.5); return t; },
        [](const gp_XYZ& p) { return gp_XYZ(1, 1, 1) + (p - gp_XYZ(1, 1, 1)) * 2.5; }, gp_Scale, false },
      { "PointMirror",
        [] { gp_Trsf t; t.SetMirror(gp_Pnt(1, 2, 3)); return t; },
        [](const gp_XYZ& p) { return gp_XYZ(2, 4, 6) - p; }, gp_PntMirror, true },
      { "AxisMirror",
        [] { gp_Trsf t; t.SetMirror(THE_TILTED_AXIS); return t; },
        [](const gp_XYZ& p) { return rodrigues(p, THE_TILTED_AXIS, M_PI); }, gp_Ax1Mirror, false },
      { "PlaneMirror",
        [] { gp_Trsf t; t.SetMirror(gp_Ax2(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1))); return t; },
        [](const gp_XYZ& p) { return gp_XYZ(p.X(), p.Y(), 4.0 - p.Z()); }, gp_Ax2Mirror, true },
      { "ValuesWithScaleAndMirror",
        // Rows of 2 * (mirror of X) followed by a translation.
        [] { gp_Trsf t; t.SetValues(-2, 0, 0, 1, 0, 2, 0, 2, 0, 0, 2, 3); return t; },
        [](const gp_XYZ& p) { return gp_XYZ(-2 * p.X() + 1, 2 * p.Y() + 2, 2 * p.Z() + 3); }, gp_CompoundTrsf, true },
      { "QuaternionRotation",
        [] { gp_Trsf t; t.SetRotation(gp_Quaternion(gp_Vec(1, 2, 2), 0.7)); return t; },
        [](const gp_XYZ& p) { return rodrigues(p, gp_Ax1(gp::Origin(), gp_Dir(1, 2, 2)), 0.7); }, gp_Rotation, false },
      { "QuaternionAndTranslation",
        [] { gp_Trsf t; t.SetTransformation(gp_Quaternion(gp_Vec(0, 0, 1), M_PI / 2), gp_Vec(1, 0, 0)); return t; },
        [](const gp_XYZ& p) { return gp_XYZ(-p.Y() + 1, p.X(), p.Z()); }, gp_CompoundTrsf, false },
      { "ScaleFactorOnRotation",
        [] { gp_Trsf t; t.SetRotation(gp::OZ(), M_PI / 2); t.SetScaleFactor(3.0); return t; },
        [](const gp_XYZ& p) { return gp_XYZ(-p.Y(), p.X(), p.Z()) * 3.0; }, gp_CompoundTrsf, false },
    };
    return THE_CASES;
  }

  std::vector<gp_XYZ> samplePoints()
  {
    std::mt19937 aGen(42);
    std::uniform_real_distribution<Standard_Real> aDist(-10.0, 10.0);
    std::vector<gp_XYZ> aPoints;
    for (int i = 0; i < 16; ++i)
      aPoints.emplace_back(aDist(aGen), aDist(aGen), aDist(aGen));
    return aPoints;
  }

  ::testing::AssertionResult near(const gp_XYZ& theA, const gp_XYZ& theB, const Standard_Real theTol)
  {
    if (theA.IsEqual(theB, theTol))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << theA.X() << ", " << theA.Y() << ", " << theA.Z() << ") vs ("
                                         << theB.X() << ", " << theB.Y() << ", " << theB.Z() << ")";
  }

  class gp_TrsfTest : public testing::TestWithParam<TrsfCase> {};

  //! Stands for any 4x4 matrix template with SetValue(row, col, value), as GetMat4 expects.
  template <class T>
  struct TestMat4
  {
    T Values[4][4] = {};
    void SetValue(int theRow, int theCol, T theValue) { Values[theRow][theCol] = theValue; }
  };
}

TEST_P(gp_TrsfTest, MapsPointsAsWrittenOut)
{
  const TrsfCase& aCase = GetParam();
  const gp_Trsf aT = aCase.Make();
  EXPECT_EQ(aCase.Form, aT.Form());
  EXPECT_EQ(aCase.IsNegative, aT.IsNegative());
  EXPECT_EQ(aCase.IsNegative, aT.VectorialPart().Determinant() < 0.0);
  for (const gp_XYZ& aP : samplePoints())
  {
    gp_XYZ aMapped = aP;
    aT.Transforms(aMapped);
    EXPECT_TRUE(near(aCase.Expected(aP), aMapped, 1e-12));
    // Value() exposes the same 3x4 matrix.
    for (int aRow = 1; aRow <= 3; ++aRow)
    {
      const Standard_Real aVal = aT.Value(aRow, 1) * aP.X() + aT.Value(aRow, 2) * aP.Y() + aT.Value(aRow, 3) * aP.Z()
                               + aT.Value(aRow, 4);
      EXPECT_NEAR(aMapped.Coord(aRow), aVal, 1e-12);
    }
    // A vector ignores the translation.
    gp_Vec aVec(aP);
    aVec.Transform(aT);
    gp_XYZ anOrigin;
    aT.Transforms(anOrigin);
    EXPECT_TRUE(near(aMapped - anOrigin, aVec.XYZ(), 1e-12));
  }
}

TEST_P(gp_TrsfTest, InverseUndoes)
{
  const gp_Trsf aT = GetParam().Make();
  const gp_Trsf anInv = aT.Inverted();
  for (const gp_XYZ& aP : samplePoints())
  {
    gp_XYZ aQ = aP;
    aT.Transforms(aQ);
    anInv.Transforms(aQ);
    EXPECT_TRUE(near(aP, aQ, 1e-12));
  }
}

TEST_P(gp_TrsfTest, ComposesWithEveryOther)
{
  const gp_Trsf aT1 = GetParam().Make();
  for (const TrsfCase& anOther : trsfCases())
  {
    const gp_Trsf aT2 = anOther.Make();
    const gp_Trsf aProduct = aT1 * aT2;
    gp_Trsf aPre = aT2;
    aPre.PreMultiply(aT1);
    for (const gp_XYZ& aP : samplePoints())
    {
      gp_XYZ aStep = aP;
      aT2.Transforms(aStep);
      aT1.Transforms(aStep);
      gp_XYZ aOnce = aP;
      aProduct.Transforms(aOnce);
      EXPECT_TRUE(near(aStep, aOnce, 1e-11)) << anOther.Name;
      gp_XYZ aPreOnce = aP;
      aPre.Transforms(aPreOnce);
      EXPECT_TRUE(near(aStep, aPreOnce, 1e-11)) << anOther.Name;
    }
  }
}

TEST_P(gp_TrsfTest, PowerMatchesRepeatedProduct)
{
  const gp_Trsf aT = GetParam().Make();
  for (const int aN : { -3, -1, 0, 2, 5 })
  {
    gp_Trsf aRepeated;
    const gp_Trsf aStep = aN < 0 ? aT.Inverted() : aT;
    for (int i = 0; i < std::abs(aN); ++i)
      aRepeated.Multiply(aStep);
    const gp_Trsf aPowered = aT.Powered(aN);
    for (const gp_XYZ& aP : samplePoints())
    {
      gp_XYZ aA = aP, aB = aP;
      aRepeated.Transforms(aA);
      aPowered.Transforms(aB);
      EXPECT_TRUE(near(aA, aB, 1e-9)) << "power " << aN;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, gp_TrsfTest, testing::ValuesIn(trsfCases()),
                         [](const testing::TestParamInfo<TrsfCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(gp_TrsfRotation, QuaternionAndAxisAngleAgree)
{
  std::mt19937 aGen(7);
  std::uniform_real_distribution<Standard_Real> aDist(-1.0, 1.0);
  for (int i = 0; i < 50; ++i)
  {
    const gp_Dir anAxisDir(aDist(aGen), aDist(aGen), aDist(aGen) + 2.0);
    const Standard_Real anAngle = 3.0 * aDist(aGen);
    gp_Trsf aByAxis;
    aByAxis.SetRotation(gp_Ax1(gp::Origin(), anAxisDir), anAngle);
    gp_Trsf aByQuat;
    aByQuat.SetRotation(gp_Quaternion(gp_Vec(anAxisDir), anAngle));
    for (int aRow = 1; aRow <= 3; ++aRow)
      for (int aCol = 1; aCol <= 4; ++aCol)
        EXPECT_NEAR(aByAxis.Value(aRow, aCol), aByQuat.Value(aRow, aCol), 1e-14);

    // The quaternion read back gives the same rotation (q or -q).
    const gp_Quaternion aBack = aByAxis.GetRotation();
    const gp_Quaternion anExpected(gp_Vec(anAxisDir), anAngle);
    EXPECT_NEAR(1.0, std::fabs(aBack.Dot(anExpected)), 1e-13);

    gp_XYZ anAxis;
    Standard_Real aReadAngle = 0.0;
    ASSERT_TRUE(aByAxis.GetRotation(anAxis, aReadAngle));
    // Axis and angle are defined up to (axis, angle) ~ (-axis, -angle).
    if (anAxis.Dot(anAxisDir.XYZ()) < 0.0)
    {
      anAxis.Reverse();
      aReadAngle = -aReadAngle;
    }
    const Standard_Real aDiff = std::remainder(aReadAngle - anAngle, 2.0 * M_PI);
    EXPECT_NEAR(0.0, aDiff, 1e-12);
  }
}

TEST(gp_TrsfRotation, IdentityRotationReadsAsUnitQuaternion)
{
  gp_Trsf aT;
  aT.SetTranslation(gp_Vec(1, 2, 3));
  const gp_Quaternion aQ = aT.GetRotation();
  EXPECT_EQ(0.0, aQ.X());
  EXPECT_EQ(0.0, aQ.Y());
  EXPECT_EQ(0.0, aQ.Z());
  EXPECT_EQ(1.0, aQ.W());
  gp_XYZ anAxis;
  Standard_Real anAngle = 1.0;
  EXPECT_FALSE(aT.GetRotation(anAxis, anAngle));
}

TEST(gp_TrsfRotation, QuaternionBetweenVectors)
{
  struct Case
  {
    gp_Vec From;
    gp_Vec To;
  };
  const Case aCases[] = { { gp_Vec(1, 0, 0), gp_Vec(0, 1, 0) },
                          { gp_Vec(1, 2, 3), gp_Vec(-3, 0.5, 2) },
                          { gp_Vec(0, 0, 1), gp_Vec(0, 0, -2) },   // opposite
                          { gp_Vec(1, 0, 0), gp_Vec(-1, 0, 0) },   // opposite on another axis
                          { gp_Vec(2, 2, 0), gp_Vec(1, 1, 0) } };  // same direction
  for (const Case& aCase : aCases)
  {
    const gp_Quaternion aQ(aCase.From, aCase.To);
    const gp_Vec aRotated = aQ * aCase.From;
    EXPECT_NEAR(aCase.From.Magnitude(), aRotated.Magnitude(), 1e-12);
    EXPECT_NEAR(0.0, aRotated.Normalized().Crossed(aCase.To.Normalized()).Magnitude(), 1e-12);
    EXPECT_GT(aRotated * aCase.To, 0.0);
  }
}

TEST(gp_TrsfFrames, ChangeOfCoordinatesBetweenSystems)
{
  const gp_Ax3 aFrom(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
  const gp_Ax3 aTo(gp_Pnt(-4, 0, 2), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
  // Coordinates of a point relative to a system, written out with dot products.
  const auto aLocal = [](const gp_Ax3& theSys, const gp_XYZ& theP) {
    const gp_XYZ aD = theP - theSys.Location().XYZ();
    return gp_XYZ(aD.Dot(theSys.XDirection().XYZ()), aD.Dot(theSys.YDirection().XYZ()), aD.Dot(theSys.Direction().XYZ()));
  };
  const auto aGlobal = [](const gp_Ax3& theSys, const gp_XYZ& theL) {
    return theSys.Location().XYZ() + theSys.XDirection().XYZ() * theL.X() + theSys.YDirection().XYZ() * theL.Y()
         + theSys.Direction().XYZ() * theL.Z();
  };

  gp_Trsf aT;
  aT.SetTransformation(aFrom, aTo);
  gp_Trsf aToOnly;
  aToOnly.SetTransformation(aTo);
  gp_Trsf aDisp;
  aDisp.SetDisplacement(aFrom, aTo);
  for (const gp_XYZ& aLocalFrom : samplePoints())
  {
    const gp_XYZ aWorld = aGlobal(aFrom, aLocalFrom);
    gp_XYZ aMapped = aLocalFrom;
    aT.Transforms(aMapped);
    EXPECT_TRUE(near(aLocal(aTo, aWorld), aMapped, 1e-12));

    gp_XYZ aWorldToLocal = aWorld;
    aToOnly.Transforms(aWorldToLocal);
    EXPECT_TRUE(near(aLocal(aTo, aWorld), aWorldToLocal, 1e-12));

    // A displacement carries a point with coordinates L in From to the point with coordinates L in To.
    gp_XYZ aMoved = aWorld;
    aDisp.Transforms(aMoved);
    EXPECT_TRUE(near(aGlobal(aTo, aLocalFrom), aMoved, 1e-12));
  }

  // From a local system to the absolute one: the local origin lands on the system's location.
  gp_Trsf aToWorld;
  aToWorld.SetTransformation(aFrom, gp::XOY());
  EXPECT_TRUE(gp::Origin().Transformed(aToWorld).IsEqual(aFrom.Location(), 1e-14));
}

TEST(gp_TrsfFrames, LeftHandedSystemGivesNegativeTransformation)
{
  gp_Ax3 aLeft(gp_Pnt(1, 1, 1), gp::DZ(), gp::DX());
  aLeft.YReverse();
  ASSERT_FALSE(aLeft.Direct());
  gp_Trsf aT;
  aT.SetTransformation(aLeft, gp::XOY());
  EXPECT_TRUE(aT.IsNegative());
  EXPECT_TRUE(gp_Pnt(0, 1, 0).Transformed(aT).IsEqual(gp_Pnt(1, 0, 1), 1e-14));
  EXPECT_TRUE(gp_Pnt(0, 0, 1).Transformed(aT).IsEqual(gp_Pnt(1, 1, 2), 1e-14));
}

TEST(gp_TrsfParts, ScaleFactorAndFormsFollowEdits)
{
  gp_Trsf aT;
  aT.SetScaleFactor(2.0);
  EXPECT_EQ(gp_Scale, aT.Form());
  aT.SetScaleFactor(1.0);
  EXPECT_EQ(gp_Identity, aT.Form());
  aT.SetTranslationPart(gp_Vec(1, 0, 0));
  EXPECT_EQ(gp_Translation, aT.Form());
  aT.SetTranslationPart(gp_Vec(0, 0, 0));
  EXPECT_EQ(gp_Identity, aT.Form());

  // Composing translations stays a translation; a rotation and its inverse give back nothing.
  gp_Trsf aT1, aT2;
  aT1.SetTranslation(gp_Vec(1, 0, 0));
  aT2.SetTranslation(gp_Vec(0, 2, 0));
  EXPECT_EQ(gp_Translation, (aT1 * aT2).Form());
  gp_Trsf aBack;
  aBack.SetTranslation(gp_Vec(-1, 0, 0));
  EXPECT_EQ(gp_Identity, (aT1 * aBack).Form());

  gp_Trsf aRot;
  aRot.SetRotation(gp::OZ(), 0.3);
  EXPECT_EQ(gp_Rotation, (aRot * aRot).Form());
  EXPECT_EQ(gp_CompoundTrsf, (aRot * aT1).Form());

  // The scale factor applies to the vectorial part, not to the homogeneous one.
  gp_Trsf aScaled = aRot;
  aScaled.SetScaleFactor(2.0);
  EXPECT_NEAR(2.0 * std::cos(0.3), aScaled.VectorialPart()(1, 1), 1e-15);
  EXPECT_NEAR(std::cos(0.3), aScaled.HVectorialPart()(1, 1), 1e-15);
  EXPECT_NEAR(8.0, aScaled.VectorialPart().Determinant(), 1e-13);
}

TEST(gp_TrsfParts, GetMat4FillsRowMajorWithScale)
{
  gp_Trsf aT;
  aT.SetRotation(gp::OZ(), M_PI / 2);
  aT.SetScaleFactor(2.0);
  aT.SetTranslationPart(gp_Vec(5, 6, 7));
  TestMat4<double> aMat;
  aT.GetMat4(aMat);
  EXPECT_NEAR(0.0, aMat.Values[0][0], 1e-15);
  EXPECT_NEAR(-2.0, aMat.Values[0][1], 1e-15);
  EXPECT_NEAR(2.0, aMat.Values[1][0], 1e-15);
  EXPECT_NEAR(2.0, aMat.Values[2][2], 1e-15);
  EXPECT_EQ(5.0, aMat.Values[0][3]);
  EXPECT_EQ(7.0, aMat.Values[2][3]);
  EXPECT_EQ(1.0, aMat.Values[3][3]);
  EXPECT_EQ(0.0, aMat.Values[3][0]);
}

TEST(gp_GTrsfTest, ClassifiesAndConverts)
{
  // A scaled rotation written as a general matrix converts to a gp_Trsf.
  gp_Trsf aRot;
  aRot.SetRotation(THE_TILTED_AXIS, 1.1);
  aRot.SetScaleFactor(1.5);
  gp_GTrsf aG(aRot.VectorialPart(), aRot.TranslationPart());
  EXPECT_EQ(gp_Other, aG.Form());
  aG.SetForm();
  EXPECT_EQ(gp_CompoundTrsf, aG.Form());
  const gp_Trsf aBack = aG.Trsf();
  EXPECT_NEAR(1.5, aBack.ScaleFactor(), 1e-14);
  for (const gp_XYZ& aP : samplePoints())
  {
    gp_XYZ aA = aP, aB = aP;
    aRot.Transforms(aA);
    aBack.Transforms(aB);
    EXPECT_TRUE(near(aA, aB, 1e-12));
  }

  // An affinity stays general; it maps points as its matrix says.
  gp_GTrsf anAff;
  anAff.SetAffinity(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 3.0);
  anAff.SetForm();
  EXPECT_EQ(gp_Other, anAff.Form());
  gp_XYZ aP(2, 3, 2);
  anAff.Transforms(aP);
  EXPECT_TRUE(near(gp_XYZ(2, 3, 4), aP, 1e-14));
  gp_XYZ aQ = aP;
  anAff.Inverted().Transforms(aQ);
  EXPECT_TRUE(near(gp_XYZ(2, 3, 2), aQ, 1e-14));

  gp_GTrsf aSingular(gp_Mat(), gp_XYZ(0, 0, 0));
  EXPECT_THROW(aSingular.SetForm(), Standard_ConstructionError);
}

TEST(gp_Trsf2dTest, FrameChangeAndMirror)
{
  // The system at the origin with X direction (0, -1) maps (u, v) to (-v, u).
  gp_Trsf2d aT;
  aT.SetTransformation(gp_Ax2d(gp::Origin2d(), gp_Dir2d(0, -1)));
  const gp_Pnt2d aP = gp_Pnt2d(2, 5).Transformed(aT);
  EXPECT_NEAR(-5.0, aP.X(), 1e-15);
  EXPECT_NEAR(2.0, aP.Y(), 1e-15);

  gp_Trsf2d aMirror;
  aMirror.SetMirror(gp_Ax2d(gp_Pnt2d(0, 1), gp_Dir2d(1, 0)));
  EXPECT_TRUE(aMirror.IsNegative());
  EXPECT_TRUE(gp_Pnt2d(3, 4).Transformed(aMirror).IsEqual(gp_Pnt2d(3, -2), 1e-15));
  EXPECT_TRUE(gp_Pnt2d(3, 4).Transformed(aMirror * aMirror).IsEqual(gp_Pnt2d(3, 4), 1e-14));

  // Lifted to 3D the mirror keeps Z and stays orientation-reversing.
  const gp_Trsf aLifted(aMirror);
  EXPECT_TRUE(aLifted.IsNegative());
  EXPECT_TRUE(gp_Pnt(3, 4, 7).Transformed(aLifted).IsEqual(gp_Pnt(3, -2, 7), 1e-14));

  gp_Trsf2d aRot;
  aRot.SetRotation(gp_Pnt2d(1, 1), M_PI / 2);
  EXPECT_NEAR(M_PI / 2, aRot.RotationPart(), 1e-15);
  EXPECT_TRUE(gp_Pnt2d(2, 1).Transformed(aRot.Powered(3)).IsEqual(gp_Pnt2d(1, 0), 1e-14));
}
