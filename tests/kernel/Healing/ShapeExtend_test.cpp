// Status words: every flag encoded in its bit and decoded against every
// other (DONE and FAIL standing for "any"); composite surfaces: grids of
// patches and their joints, refused when sizes or joints disagree.

#include <Geom_Plane.hxx>
#include <ShapeExtend.hxx>
#include <ShapeExtend_CompositeSurface.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
  bool isDone(const int theValue) { return theValue >= ShapeExtend_DONE1 && theValue <= ShapeExtend_DONE; }
  bool isFail(const int theValue) { return theValue >= ShapeExtend_FAIL1 && theValue <= ShapeExtend_FAIL; }
}

TEST(ShapeExtend, FlagsSitInTheLowByteAndTheNextOne)
{
  // The words the DXF translators store and test.
  const struct
  {
    ShapeExtend_Status Status;
    int Word;
  } aWords[] = {{ShapeExtend_OK, 0},        {ShapeExtend_DONE1, 0x1},   {ShapeExtend_DONE2, 0x2},
                {ShapeExtend_DONE8, 0x80},  {ShapeExtend_DONE, 0xFF},   {ShapeExtend_FAIL1, 0x100},
                {ShapeExtend_FAIL2, 0x200}, {ShapeExtend_FAIL8, 0x8000}, {ShapeExtend_FAIL, 0xFF00}};
  for (const auto& aRow : aWords)
    EXPECT_EQ(ShapeExtend::EncodeStatus(aRow.Status), aRow.Word) << int(aRow.Status);
  EXPECT_EQ(ShapeExtend::EncodeStatus(static_cast<ShapeExtend_Status>(19)), 0);
  EXPECT_EQ(ShapeExtend::EncodeStatus(static_cast<ShapeExtend_Status>(-1)), 0);
}

TEST(ShapeExtend, EveryWordDecodesAgainstEveryFlag)
{
  for (int aSet = ShapeExtend_OK; aSet <= ShapeExtend_FAIL; ++aSet)
  {
    const int aWord = ShapeExtend::EncodeStatus(static_cast<ShapeExtend_Status>(aSet));
    for (int aQuery = ShapeExtend_OK; aQuery <= ShapeExtend_FAIL; ++aQuery)
    {
      bool anExpected = false;
      if (aQuery == ShapeExtend_OK)
        anExpected = aSet == ShapeExtend_OK;
      else if (aQuery == ShapeExtend_DONE)
        anExpected = isDone(aSet);
      else if (aQuery == ShapeExtend_FAIL)
        anExpected = isFail(aSet);
      else // a numbered flag: set alone, or as part of "every done / fail bit"
        anExpected = aSet == aQuery || (aSet == ShapeExtend_DONE && isDone(aQuery))
                     || (aSet == ShapeExtend_FAIL && isFail(aQuery));
      EXPECT_EQ(ShapeExtend::DecodeStatus(aWord, static_cast<ShapeExtend_Status>(aQuery)), anExpected)
        << "set " << aSet << " query " << aQuery;
    }
  }
  // Words with several flags: done and fail together.
  const int aMixed = ShapeExtend::EncodeStatus(ShapeExtend_DONE3) | ShapeExtend::EncodeStatus(ShapeExtend_FAIL2);
  EXPECT_TRUE(ShapeExtend::DecodeStatus(aMixed, ShapeExtend_DONE));
  EXPECT_TRUE(ShapeExtend::DecodeStatus(aMixed, ShapeExtend_FAIL));
  EXPECT_TRUE(ShapeExtend::DecodeStatus(aMixed, ShapeExtend_FAIL2));
  EXPECT_FALSE(ShapeExtend::DecodeStatus(aMixed, ShapeExtend_FAIL1));
  EXPECT_FALSE(ShapeExtend::DecodeStatus(aMixed, ShapeExtend_OK));
}

TEST(ShapeExtend_CompositeSurface, GridsOfPatchesWithIncreasingJoints)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp::XOY());
  NCollection_Array2<quorvane::handle<Geom_Surface>> aGrid(0, 1, 5, 7); // 2 in u, 3 in v
  for (int i = 0; i <= 1; ++i)
    for (int j = 5; j <= 7; ++j)
      aGrid.SetValue(i, j, aPlane);
  TColStd_Array1OfReal aU(1, 3), aV(1, 4);
  for (int i = 1; i <= 3; ++i)
    aU.SetValue(i, i * 1.0);
  for (int j = 1; j <= 4; ++j)
    aV.SetValue(j, j * 2.0);

  ShapeExtend_CompositeSurface aComposite;
  ASSERT_TRUE(aComposite.Init(aGrid, aU, aV));
  EXPECT_EQ(aComposite.NbUPatches(), 2);
  EXPECT_EQ(aComposite.NbVPatches(), 3);
  EXPECT_EQ(aComposite.Patch(2, 3), aPlane);
  EXPECT_DOUBLE_EQ(aComposite.UJointValue(3), 3.0);
  EXPECT_DOUBLE_EQ(aComposite.VJointValue(1), 2.0);
  EXPECT_THROW(aComposite.Patch(3, 1), Standard_OutOfRange);
  EXPECT_THROW(aComposite.Patch(1, 0), Standard_OutOfRange);

  // Refusals leave the grid as it was.
  TColStd_Array1OfReal aShort(1, 2);
  aShort.SetValue(1, 0.0);
  aShort.SetValue(2, 1.0);
  TColStd_Array1OfReal aFalling = aU;
  aFalling.SetValue(2, 0.5);
  NCollection_Array2<quorvane::handle<Geom_Surface>> aHoled = aGrid;
  aHoled.SetValue(1, 6, nullptr);
  EXPECT_FALSE(aComposite.Init(aGrid, aShort, aV));
  EXPECT_FALSE(aComposite.Init(aGrid, aFalling, aV));
  EXPECT_FALSE(aComposite.Init(aHoled, aU, aV));
  EXPECT_EQ(aComposite.NbUPatches(), 2);
  EXPECT_EQ(ShapeExtend_CompositeSurface().NbUPatches(), 0);
}
