// The geometric arrays and sequences: any lower bound, sharing by handle and
// the collection's range errors, for every element type.
#include <TColgp_HArray1OfDir.hxx>
#include <TColgp_HArray1OfDir2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <TColgp_HArray1OfVec2d.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <TColgp_HArray2OfPnt2d.hxx>
#include <TColgp_HArray2OfVec.hxx>
#include <TColgp_HArray2OfVec2d.hxx>
#include <TColgp_HArray2OfXY.hxx>
#include <TColgp_HArray2OfXYZ.hxx>
#include <TColgp_HSequenceOfDir.hxx>
#include <TColgp_HSequenceOfDir2d.hxx>
#include <TColgp_HSequenceOfPnt.hxx>
#include <TColgp_HSequenceOfPnt2d.hxx>
#include <TColgp_HSequenceOfVec.hxx>
#include <TColgp_HSequenceOfVec2d.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <TColgp_HSequenceOfXYZ.hxx>

#include <gtest/gtest.h>

namespace
{
  // An element whose first coordinate is theValue, for every element type.
  template <class T> T makeItem(const Standard_Real theValue) { return T(theValue, 1.0, 2.0); }
  template <> gp_Pnt2d makeItem<gp_Pnt2d>(const Standard_Real theValue) { return gp_Pnt2d(theValue, 1.0); }
  template <> gp_Vec2d makeItem<gp_Vec2d>(const Standard_Real theValue) { return gp_Vec2d(theValue, 1.0); }
  template <> gp_Dir2d makeItem<gp_Dir2d>(const Standard_Real theValue) { return gp_Dir2d(theValue, 1.0); }
  template <> gp_XY makeItem<gp_XY>(const Standard_Real theValue) { return gp_XY(theValue, 1.0); }

  template <class H>
  class TColgp_HArray1Test : public testing::Test {};

  template <class H>
  class TColgp_HSequenceTest : public testing::Test {};

  template <class H>
  class TColgp_HArray2Test : public testing::Test {};
}

typedef testing::Types<TColgp_HArray1OfPnt, TColgp_HArray1OfPnt2d, TColgp_HArray1OfVec, TColgp_HArray1OfVec2d,
                       TColgp_HArray1OfDir, TColgp_HArray1OfDir2d, TColgp_HArray1OfXY, TColgp_HArray1OfXYZ>
  HArray1Types;
TYPED_TEST_SUITE(TColgp_HArray1Test, HArray1Types);

TYPED_TEST(TColgp_HArray1Test, BoundsSharingAndRangeErrors)
{
  typedef typename TypeParam::value_type Item;
  const quorvane::handle<TypeParam> anArr = new TypeParam(-2, 3);
  EXPECT_EQ(-2, anArr->Lower());
  EXPECT_EQ(3, anArr->Upper());
  EXPECT_EQ(6, anArr->Length());
  for (Standard_Integer i = anArr->Lower(); i <= anArr->Upper(); ++i)
    anArr->SetValue(i, makeItem<Item>(i + 10.0));
  // Another handle sees the same items.
  const quorvane::handle<TypeParam> aShared = anArr;
  aShared->ChangeValue(0) = makeItem<Item>(99.0);
  EXPECT_DOUBLE_EQ(makeItem<Item>(99.0).X(), anArr->Value(0).X());
  EXPECT_DOUBLE_EQ(makeItem<Item>(8.0).X(), anArr->Array1().Value(-2).X());
  EXPECT_THROW(anArr->Value(4), Standard_OutOfRange);
  EXPECT_THROW(anArr->Value(-3), Standard_OutOfRange);
  EXPECT_TRUE(anArr->IsKind(QRV_TYPE(Standard_Transient)));
}

typedef testing::Types<TColgp_HSequenceOfPnt, TColgp_HSequenceOfPnt2d, TColgp_HSequenceOfVec, TColgp_HSequenceOfVec2d,
                       TColgp_HSequenceOfDir, TColgp_HSequenceOfDir2d, TColgp_HSequenceOfXY, TColgp_HSequenceOfXYZ>
  HSequenceTypes;
TYPED_TEST_SUITE(TColgp_HSequenceTest, HSequenceTypes);

TYPED_TEST(TColgp_HSequenceTest, AppendPrependAndMoveFromAnother)
{
  typedef typename TypeParam::value_type Item;
  const quorvane::handle<TypeParam> aSeq = new TypeParam();
  aSeq->Append(makeItem<Item>(2.0));
  aSeq->Prepend(makeItem<Item>(1.0));
  const quorvane::handle<TypeParam> anOther = new TypeParam();
  anOther->Append(makeItem<Item>(3.0));
  aSeq->Append(anOther);
  ASSERT_EQ(3, aSeq->Length());
  EXPECT_TRUE(anOther->IsEmpty());
  for (Standard_Integer i = 1; i <= 3; ++i)
    EXPECT_DOUBLE_EQ(makeItem<Item>(i).X(), aSeq->Value(i).X());
  EXPECT_THROW(aSeq->Value(0), Standard_OutOfRange);
}

typedef testing::Types<TColgp_HArray2OfPnt, TColgp_HArray2OfPnt2d, TColgp_HArray2OfVec, TColgp_HArray2OfVec2d,
                       TColgp_HArray2OfXY, TColgp_HArray2OfXYZ>
  HArray2Types;
TYPED_TEST_SUITE(TColgp_HArray2Test, HArray2Types);

TYPED_TEST(TColgp_HArray2Test, RowsAndColumnsWithAnyBounds)
{
  typedef typename TypeParam::value_type Item;
  const quorvane::handle<TypeParam> anArr = new TypeParam(0, 2, 5, 6);
  EXPECT_EQ(3, anArr->ColLength());
  EXPECT_EQ(2, anArr->RowLength());
  for (Standard_Integer aRow = 0; aRow <= 2; ++aRow)
    for (Standard_Integer aCol = 5; aCol <= 6; ++aCol)
      anArr->SetValue(aRow, aCol, makeItem<Item>(aRow * 10.0 + aCol));
  EXPECT_DOUBLE_EQ(26.0, anArr->Value(2, 6).X());
  EXPECT_DOUBLE_EQ(5.0, anArr->Value(0, 5).X());
  EXPECT_THROW(anArr->Value(3, 5), Standard_OutOfRange);
  EXPECT_THROW(anArr->Value(0, 4), Standard_OutOfRange);
}
