#include <NCollection_Mat4.hxx>

#include <gtest/gtest.h>

#include <random>

namespace
{
  template <typename T>
  void expectMatNear(const NCollection_Mat4<T>& theA, const NCollection_Mat4<T>& theB, double theTol)
  {
    for (size_t aRow = 0; aRow < 4; ++aRow)
      for (size_t aCol = 0; aCol < 4; ++aCol)
        EXPECT_NEAR(double(theA.GetValue(aRow, aCol)), double(theB.GetValue(aRow, aCol)), theTol)
          << "row " << aRow << " col " << aCol;
  }
}

TEST(NCollection_Vec, ArithmeticAndComponents)
{
  NCollection_Vec3<double> a(1.0, -2.0, 3.0), b(4.0, 5.0, -6.0);
  EXPECT_EQ(a + b, NCollection_Vec3<double>(5.0, 3.0, -3.0));
  EXPECT_EQ(a - b, NCollection_Vec3<double>(-3.0, -7.0, 9.0));
  EXPECT_EQ(a * b, NCollection_Vec3<double>(4.0, -10.0, -18.0)); // component-wise
  EXPECT_EQ(2.0 * a, a * 2.0);
  EXPECT_EQ(-a, NCollection_Vec3<double>(-1.0, 2.0, -3.0));
  EXPECT_DOUBLE_EQ(a.Dot(b), -24.0);
  EXPECT_DOUBLE_EQ(a.SquareModulus(), 14.0);
  EXPECT_EQ(a.cwiseMin(b), NCollection_Vec3<double>(1.0, -2.0, -6.0));
  EXPECT_EQ(a.cwiseMax(b), NCollection_Vec3<double>(4.0, 5.0, 3.0));
  EXPECT_EQ(a.cwiseAbs(), NCollection_Vec3<double>(1.0, 2.0, 3.0));
  EXPECT_DOUBLE_EQ(b.maxComp(), 5.0);
  EXPECT_DOUBLE_EQ(b.minComp(), -6.0);
  EXPECT_EQ(a.zyx(), NCollection_Vec3<double>(3.0, -2.0, 1.0));
  EXPECT_EQ(a.xz(), NCollection_Vec2<double>(1.0, 3.0));

  // Cross product is orthogonal to both operands and follows the right hand.
  const NCollection_Vec3<double> c = NCollection_Vec3<double>::Cross(a, b);
  EXPECT_DOUBLE_EQ(c.Dot(a), 0.0);
  EXPECT_DOUBLE_EQ(c.Dot(b), 0.0);
  EXPECT_EQ(NCollection_Vec3<double>::Cross(NCollection_Vec3<double>::DX(), NCollection_Vec3<double>::DY()),
            NCollection_Vec3<double>::DZ());

  NCollection_Vec3<float> n(3.0f, 0.0f, 4.0f);
  EXPECT_FLOAT_EQ(n.Normalized().Modulus(), 1.0f);
  NCollection_Vec3<float> aZero;
  aZero.Normalize(); // must not produce NaN
  EXPECT_EQ(aZero, NCollection_Vec3<float>(0.0f));

  // The xyz() view of a 4-vector writes through.
  NCollection_Vec4<float> v4(1.0f, 2.0f, 3.0f, 4.0f);
  v4.xyz() += NCollection_Vec3<float>(1.0f);
  EXPECT_EQ(v4, NCollection_Vec4<float>(2.0f, 3.0f, 4.0f, 4.0f));
  EXPECT_EQ(v4.maxComp(), 4.0f);
  EXPECT_EQ(v4.minComp(), 2.0f);
  EXPECT_EQ(NCollection_Vec4<float>(NCollection_Vec3<float>(1.0f, 2.0f, 3.0f), 1.0f).w(), 1.0f);

  // Integer and unsigned elements: mesh element keys and colours.
  NCollection_Vec4<int> anElem(0, 1, 2, -1);
  EXPECT_EQ(anElem[3], -1);
  EXPECT_EQ(anElem.cwiseAbs(), NCollection_Vec4<int>(0, 1, 2, 1));
  NCollection_Vec4<unsigned char> aColor(255, 128, 0, 255);
  EXPECT_EQ(aColor.cwiseAbs(), aColor);
  EXPECT_EQ(int(aColor.a()), 255);
  EXPECT_EQ(sizeof(NCollection_Vec4<unsigned char>), 4u);
  EXPECT_EQ(sizeof(NCollection_Vec3<float>), 3 * sizeof(float));

  NCollection_Vec2<int> aSize(640, 480);
  EXPECT_EQ(aSize.yx(), NCollection_Vec2<int>(480, 640));
  EXPECT_NE(aSize, NCollection_Vec2<int>(640, 481));
  EXPECT_EQ(NCollection_Vec2<double>(aSize), NCollection_Vec2<double>(640.0, 480.0));
}

TEST(NCollection_Mat4, ColumnMajorLayout)
{
  NCollection_Mat4<float> m;
  m.SetValue(1, 3, 7.0f); // row 1, column 3
  EXPECT_EQ(m.GetData()[4 * 3 + 1], 7.0f);

  // Translate puts the offset in the last column and moves points.
  NCollection_Mat4<double> t;
  t.Translate(NCollection_Vec3<double>(1.0, 2.0, 3.0));
  EXPECT_EQ(t.GetColumn(3), NCollection_Vec4<double>(1.0, 2.0, 3.0, 1.0));
  EXPECT_EQ(t * NCollection_Vec4<double>(1.0, 1.0, 1.0, 1.0), NCollection_Vec4<double>(2.0, 3.0, 4.0, 1.0));

  // Translate after Scale: the point is translated first, then scaled.
  NCollection_Mat4<double> st;
  st.Scale(NCollection_Vec3<double>(2.0, 2.0, 2.0));
  st.Translate(NCollection_Vec3<double>(1.0, 0.0, 0.0));
  EXPECT_EQ(st * NCollection_Vec4<double>(0.0, 0.0, 0.0, 1.0), NCollection_Vec4<double>(2.0, 0.0, 0.0, 1.0));

  EXPECT_EQ(t.Transposed().GetRow(3), t.GetColumn(3));
  EXPECT_EQ(t.Transposed().Transposed(), t);
  EXPECT_EQ(NCollection_Mat4<double>::Map(t.ChangeData()).GetValue(2, 3), 3.0);
}

TEST(NCollection_Mat4, InverseOfRandomMatrices)
{
  std::mt19937 aGen(20240611);
  std::uniform_real_distribution<double> aDist(-10.0, 10.0);
  for (int aTrial = 0; aTrial < 200; ++aTrial)
  {
    NCollection_Mat4<double> m;
    for (size_t i = 0; i < 16; ++i)
      m.ChangeData()[i] = aDist(aGen);
    NCollection_Mat4<double> anInv;
    double aDet = 0.0;
    ASSERT_TRUE(m.Inverted(anInv, aDet));
    expectMatNear(m * anInv, NCollection_Mat4<double>::Identity(), 1e-9);
    expectMatNear(anInv * m, NCollection_Mat4<double>::Identity(), 1e-9);
    // The determinant of the transpose is the same.
    NCollection_Mat4<double> aDummy;
    double aDetT = 0.0;
    ASSERT_TRUE(m.Transposed().Inverted(aDummy, aDetT));
    EXPECT_NEAR(aDet, aDetT, 1e-9 * std::abs(aDet) + 1e-9);
  }

  // A known determinant: diagonal (2, 3, 4, 5) with a translation.
  NCollection_Mat4<float> d;
  d.SetDiagonal(NCollection_Vec4<float>(2.0f, 3.0f, 4.0f, 5.0f));
  d.SetColumn(3, NCollection_Vec3<float>(1.0f, 1.0f, 1.0f));
  NCollection_Mat4<float> dInv;
  float aDet = 0.0f;
  ASSERT_TRUE(d.Inverted(dInv, aDet));
  EXPECT_FLOAT_EQ(aDet, 120.0f);
  expectMatNear(d * dInv, NCollection_Mat4<float>::Identity(), 1e-6);
}

TEST(NCollection_Mat4, SingularMatrixIsNotInverted)
{
  struct Case
  {
    const char* name;
    NCollection_Mat4<double> mat;
  };
  NCollection_Mat4<double> aZero = NCollection_Mat4<double>::Zero();
  NCollection_Mat4<double> aFlat;
  aFlat.SetDiagonal(NCollection_Vec3<double>(1.0, 1.0, 0.0));
  NCollection_Mat4<double> aDupRows;
  aDupRows.SetRow(1, aDupRows.GetRow(0));
  const Case aCases[] = {{"zero", aZero}, {"projection on a plane", aFlat}, {"two equal rows", aDupRows}};
  for (const Case& aCase : aCases)
  {
    NCollection_Mat4<double> anOut = NCollection_Mat4<double>::Identity();
    anOut.SetValue(0, 1, 42.0);
    const NCollection_Mat4<double> aBefore = anOut;
    EXPECT_FALSE(aCase.mat.Inverted(anOut)) << aCase.name;
    EXPECT_EQ(anOut, aBefore) << aCase.name << ": output must stay untouched";
  }
}
