#include "AcisTestTools.h"

#include <AcisGeom_Analytic.h>

#include <Interface_Check.hxx>

#include <gtest/gtest.h>

using namespace AcisTest;

namespace
{
  //! One record of every analytic kind, with reversed senses, negative
  //! radii, bounded ranges and a scaled transform.
  const char* const THE_ANALYTIC_SAT =
    "700 0 1 0 \n"
    "@4 test @12 ACIS 32.0 NT @24 Thu Dec 17 08:00:00 2026 \n"
    "1 9.9999999999999995e-07 1e-10 \n"
    "plane-surface $-1 -1 $-1 1 2 3 0 0 1 1 0 0 reverse_v I I I I #\n"
    "cone-surface $-1 -1 $-1 0 0 0 0 0 1 3 0 0 0.5 I I 0.6 -0.8 2 reversed I I F -1 F 4 #\n"
    "sphere-surface $-1 -1 $-1 1 1 1 -5 1 0 0 0 0 1 reverse_v I I I I #\n"
    "torus-surface $-1 -1 $-1 0 0 0 0 0 1 -3 10 0 1 0 forward_v I I I I #\n"
    "straight-curve $-1 -1 $-1 0 0 0 0 0 1 F -2 F 7.5 #\n"
    "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 4 0 0 0.25 I I #\n"
    "point $-1 -1 $-1 1.5 -2 3 #\n"
    "transform $-1 -1 2 0 0 0 0 2 0 -2 0 7 8 9 0.5 rotate no_reflect no_shear #\n"
    "End-of-ACIS-data \n";

  template <class T>
  quorvane::handle<T> recordOf(const quorvane::handle<AcisData_AcisModel>& theModel)
  {
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      if (const quorvane::handle<T> aRecord = quorvane::handle<T>::DownCast(theModel->GetRecord(anIndex)))
        return aRecord;
    return nullptr;
  }

  void expectXyz(const gp_XYZ& theExpected, const gp_XYZ& theValue)
  {
    EXPECT_EQ(theExpected.X(), theValue.X());
    EXPECT_EQ(theExpected.Y(), theValue.Y());
    EXPECT_EQ(theExpected.Z(), theValue.Z());
  }

  //! The fields of the fixture's records, as read or as written at theVersion.
  void expectAnalyticFields(const quorvane::handle<AcisData_AcisModel>& theModel, const int theVersion)
  {
    ASSERT_EQ(8, theModel->NbRecords());
    for (int anIndex = 1; anIndex <= theModel->NbRecords(); ++anIndex)
      EXPECT_TRUE(theModel->GetRecord(anIndex)->IsValid()) << anIndex;

    const quorvane::handle<AcisGeom_Plane> aPlane = recordOf<AcisGeom_Plane>(theModel);
    ASSERT_FALSE(aPlane.IsNull());
    expectXyz(gp_XYZ(1, 2, 3), aPlane->Root);
    expectXyz(gp_XYZ(0, 0, 1), aPlane->Normal);
    expectXyz(gp_XYZ(1, 0, 0), aPlane->UDerivative);
    EXPECT_EQ(AcisGeom_ReverseV, aPlane->VSense);
    EXPECT_GE(aPlane->Range(0), 1e100);

    const quorvane::handle<AcisGeom_Cone> aCone = recordOf<AcisGeom_Cone>(theModel);
    ASSERT_FALSE(aCone.IsNull());
    ASSERT_FALSE(aCone->Base.IsNull());
    expectXyz(gp_XYZ(3, 0, 0), aCone->Base->MajorAxis);
    EXPECT_EQ(0.5, aCone->Base->Ratio);
    EXPECT_EQ(0.6, aCone->Sine);
    EXPECT_EQ(-0.8, aCone->Cosine);
    // The u scale is written from version 400 on.
    EXPECT_EQ(theVersion >= 400 ? 2.0 : 1.0, aCone->UScale);
    EXPECT_TRUE(aCone->IsUReversed);
    EXPECT_EQ(-1.0, aCone->Range(2));
    EXPECT_EQ(4.0, aCone->Range(3));

    const quorvane::handle<AcisGeom_Sphere> aSphere = recordOf<AcisGeom_Sphere>(theModel);
    ASSERT_FALSE(aSphere.IsNull());
    expectXyz(gp_XYZ(1, 1, 1), aSphere->Centre);
    EXPECT_EQ(-5.0, aSphere->Radius);
    expectXyz(gp_XYZ(0, 0, 1), aSphere->Pole);
    EXPECT_EQ(AcisGeom_ReverseV, aSphere->VSense);

    const quorvane::handle<AcisGeom_Torus> aTorus = recordOf<AcisGeom_Torus>(theModel);
    ASSERT_FALSE(aTorus.IsNull());
    EXPECT_EQ(-3.0, aTorus->MajorRadius);
    EXPECT_EQ(10.0, aTorus->MinorRadius);
    expectXyz(gp_XYZ(0, 1, 0), aTorus->UVOrigin);
    EXPECT_EQ(AcisGeom_ForwardV, aTorus->VSense);

    const quorvane::handle<AcisGeom_Straight> aStraight = recordOf<AcisGeom_Straight>(theModel);
    ASSERT_FALSE(aStraight.IsNull());
    expectXyz(gp_XYZ(0, 0, 1), aStraight->Direction);
    EXPECT_EQ(-2.0, aStraight->RangeStart());
    EXPECT_EQ(7.5, aStraight->RangeEnd());

    const quorvane::handle<AcisGeom_Ellipse> anEllipse = recordOf<AcisGeom_Ellipse>(theModel);
    ASSERT_FALSE(anEllipse.IsNull());
    expectXyz(gp_XYZ(4, 0, 0), anEllipse->MajorAxis);
    EXPECT_EQ(0.25, anEllipse->Ratio);
    EXPECT_LE(anEllipse->RangeStart(), -1e100);
    EXPECT_GE(anEllipse->RangeEnd(), 1e100);

    const quorvane::handle<AcisGeom_APoint> aPoint = recordOf<AcisGeom_APoint>(theModel);
    ASSERT_FALSE(aPoint.IsNull());
    expectXyz(gp_XYZ(1.5, -2, 3), aPoint->Position());

    const quorvane::handle<AcisGeom_Transform> aTransform = recordOf<AcisGeom_Transform>(theModel);
    ASSERT_FALSE(aTransform.IsNull());
    EXPECT_EQ(2.0, aTransform->Matrix(1, 1));
    EXPECT_EQ(2.0, aTransform->Matrix(2, 3));
    EXPECT_EQ(-2.0, aTransform->Matrix(3, 2));
    EXPECT_EQ(0.0, aTransform->Matrix(3, 3));
    expectXyz(gp_XYZ(7, 8, 9), aTransform->Translation());
    EXPECT_EQ(0.5, aTransform->Scale());
    EXPECT_TRUE(aTransform->IsRotation());
    EXPECT_FALSE(aTransform->IsReflection() || aTransform->IsShear());
  }
}

TEST(AcisGeom_Analytic, FieldsReadIntoMembers)
{
  expectAnalyticFields(Read(THE_ANALYTIC_SAT), 700);
}

TEST(AcisGeom_Analytic, FieldsComeBackInEveryFormAndVersion)
{
  const quorvane::handle<AcisData_AcisModel> aModel = Read(THE_ANALYTIC_SAT);
  for (const int aVersion : { 106, 400, 700, 20800, 21200, 21500, 21800 })
    for (const bool isText : { true, false })
    {
      SCOPED_TRACE(std::to_string(aVersion) + (isText ? " SAT" : " SAB"));
      const std::string aWritten = Write(aModel, isText, aVersion);
      const quorvane::handle<AcisData_AcisModel> aBack = Read(aWritten);
      EXPECT_EQ(0, aBack->Header()->NbChecks());
      expectAnalyticFields(aBack, aVersion);
    }
}

TEST(AcisGeom_Analytic, TorusOfARealFile)
{
  const quorvane::handle<AcisData_AcisModel> aModel = Read(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/torus_r2000.sat"));
  const quorvane::handle<AcisGeom_Torus> aTorus = recordOf<AcisGeom_Torus>(aModel);
  ASSERT_FALSE(aTorus.IsNull());
  EXPECT_TRUE(aTorus->IsValid());
  EXPECT_NEAR(32.0, aTorus->MajorRadius, 1e-12);
  EXPECT_EQ(10.0, aTorus->MinorRadius);
  expectXyz(gp_XYZ(0, 0, 0), aTorus->Centre);
  expectXyz(gp_XYZ(0, 0, 1), aTorus->Normal);
  expectXyz(gp_XYZ(1, 0, 0), aTorus->UVOrigin);
  EXPECT_EQ(AcisGeom_ForwardV, aTorus->VSense);
}

TEST(AcisGeom_Analytic, FieldsThatDoNotReadAreKeptAsRead)
{
  const struct
  {
    const char* Record;
    const char* Kept;
  } THE_ROWS[] = {
    { "plane-surface $-1 -1 $-1 1 2 x 0 0 1 1 0 0 forward_v I I I I #", "1 2 x 0 0 1 1 0 0 forward_v I I I I" },
    { "torus-surface $-1 -1 $-1 0 0 0 0 0 1 3 #", "0 0 0 0 0 1 3" },
    { "point $-1 -1 $-1 1 nan 3 #", "1 nan 3" },
    { "transform $-1 -1 1 0 0 0 1 0 0 0 1 0 0 0 1 maybe no_reflect no_shear #",
      "1 0 0 0 1 0 0 0 1 0 0 0 1 maybe no_reflect no_shear" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Record);
    const std::string aFile = std::string("700 0 1 0 \n@4 test @12 ACIS 32.0 NT @24 Thu Dec 17 08:00:00 2026 \n"
                                          "1 9.9999999999999995e-07 1e-10 \n")
                              + aRow.Record + "\nstraight-curve $-1 -1 $-1 0 0 0 1 0 0 I I #\nEnd-of-ACIS-data \n";
    const quorvane::handle<AcisData_AcisModel> aModel = Read(aFile);
    ASSERT_EQ(2, aModel->NbRecords());
    const quorvane::handle<AcisEnt_AcisObject> aRecord = aModel->GetRecord(1);
    EXPECT_FALSE(aRecord->IsValid());
    const quorvane::handle<Interface_Check> aCheck = aModel->Header()->FindCheck(aRecord);
    ASSERT_FALSE(aCheck.IsNull());
    ASSERT_EQ(1, aCheck->NbFails());
    EXPECT_NE(std::string::npos, std::string(aCheck->CFail(1)).find("cannot read the fields of")) << aCheck->CFail(1);
    // The next record reads all the same.
    EXPECT_TRUE(aModel->GetRecord(2)->IsValid());
    const std::string aWritten = Write(aModel, true, 700);
    EXPECT_NE(std::string::npos, aWritten.find(aRow.Kept)) << aWritten;
  }
}

// Binary transforms hold their fields as one string (later versions) or
// as reals and words: both read.
TEST(AcisGeom_Analytic, BinaryTransformsOfBothKinds)
{
  std::string aBytes = ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/sphere_r2018.sab");
  const size_t aStart = aBytes.find("transform");
  ASSERT_NE(std::string::npos, aStart);
  const size_t aString = aBytes.find('\x12', aStart);
  const size_t anEnd = aBytes.find('\x11', aString);
  ASSERT_NE(std::string::npos, anEnd);
  std::string aFields;
  const double aValues[13] = { 2, 0, 0, 0, 2, 0, 0, 0, 2, 1, 2, 3, 1 };
  for (const double aValue : aValues)
  {
    aFields += '\x06';
    aFields.append(reinterpret_cast<const char*>(&aValue), 8);
  }
  for (const std::string aWord : { "rotate", "no_reflect", "no_shear" })
    aFields += std::string(1, '\x0d') + static_cast<char>(aWord.size()) + aWord;
  aBytes.replace(aString, anEnd - aString, aFields);
  const quorvane::handle<AcisData_AcisModel> aModel = Read(aBytes);
  const quorvane::handle<AcisGeom_Transform> aTransform = recordOf<AcisGeom_Transform>(aModel);
  ASSERT_FALSE(aTransform.IsNull());
  EXPECT_TRUE(aTransform->IsValid());
  EXPECT_EQ(2.0, aTransform->Matrix(3, 3));
  expectXyz(gp_XYZ(1, 2, 3), aTransform->Translation());
  EXPECT_TRUE(aTransform->IsRotation());
  EXPECT_FALSE(aTransform->IsReflection());
}
