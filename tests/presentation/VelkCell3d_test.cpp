#include <VelkCellManager.h>

#include <Graphic3d_NullDriver.hxx>
#include <TColStd_SequenceOfInteger.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  int nbLayers(const quorvane::handle<V3d_Viewer>& theViewer)
  {
    TColStd_SequenceOfInteger aLayers;
    theViewer->GetAllZLayers(aLayers);
    return aLayers.Length();
  }

  bool hasLayer(const quorvane::handle<V3d_Viewer>& theViewer, int theLayer)
  {
    TColStd_SequenceOfInteger aLayers;
    theViewer->GetAllZLayers(aLayers);
    for (TColStd_SequenceOfInteger::Iterator anIter(aLayers); anIter.More(); anIter.Next())
    {
      if (anIter.Value() == theLayer)
        return true;
    }
    return false;
  }

  struct VelkCell3dTest : public ::testing::Test
  {
    quorvane::handle<V3d_Viewer> myViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkCellManager> myMgr = new VelkCellManager(myViewer);
  };
} // namespace

TEST_F(VelkCell3dTest, IndexOfACoordinate)
{
  const double anInf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* Name;
    double Coord, Size;
    int Index;
  };
  const Case THE_CASES[] = {
    {"small at 0.4", 0.4, 0.1, 0},
    {"small at 0.9", 0.9, 0.1, 0},
    {"small at 1.1", 1.1, 0.1, 1},
    {"small at 2.9", 2.9, 0.1, 1},
    {"small at -3 rounds away from zero", -3.0, 0.1, -2},
    {"at the threshold still small", 3.0, 0.2, 2},
    {"size 1 at 25: grid of 20", 25.0, 1.0, 10},
    {"size 1 at -25", -25.0, 1.0, -10},
    {"size 1 at 9 stays at the origin", 9.0, 1.0, 0},
    {"size 30 at 1500: grid of 2000", 1500.0, 30.0, 1000},
    {"far away is clamped", 1.0e12, 0.1, 2147483646},
    {"far away large is clamped", -1.0e300, 5.0, -2147483646},
    {"infinity is clamped", anInf, 0.1, 2147483646},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(myMgr->findCellComponent(aCase.Coord, aCase.Size), aCase.Index);
  }
}

TEST_F(VelkCell3dTest, CellSizeOfTheWorkingUnit)
{
  // metres: a grid of 0.2 for objects up to 0.02 across
  myMgr->SetCellSize(0.2);
  EXPECT_EQ(myMgr->findCellComponent(0.25, 0.01), 1);
  EXPECT_EQ(myMgr->findCellComponent(0.25, 0.1), 0);
  const quorvane::handle<VelkCell3d> aCell = myMgr->FindCell(myViewer, gp_XYZ(0.25, 0.0, 0.0), 0.01);
  EXPECT_TRUE(aCell->Origin().IsEqual(gp_Pnt(0.2, 0.0, 0.0), 1e-12));

  for (const double aRefused : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
  {
    myMgr->SetCellSize(aRefused);
    EXPECT_EQ(myMgr->CellSize(), 0.2);
  }
}

TEST_F(VelkCell3dTest, FindCellCreatesOneCellAndLayerPerIndex)
{
  const int aNbLayers = nbLayers(myViewer);
  const quorvane::handle<VelkCell3d> aCell = myMgr->FindCell(myViewer, gp_XYZ(0.4, 5.0, -3.0), 0.1);
  ASSERT_FALSE(aCell.IsNull());
  EXPECT_EQ(aCell->Index(), NCollection_Vec3<int>(0, 3, -2));
  EXPECT_TRUE(aCell->Origin().IsEqual(gp_Pnt(0.0, 6.0, -4.0), 1e-12));
  EXPECT_EQ(aCell->Manager(), myMgr.get());
  EXPECT_EQ(nbLayers(myViewer), aNbLayers + 1);
  ASSERT_NE(aCell->OwnZLayer(), -1);
  // the cell's layer is the default layer moved to the cell's origin
  const Graphic3d_ZLayerSettings& aSettings = myViewer->ZLayerSettings(aCell->OwnZLayer());
  EXPECT_TRUE(gp_Pnt(aSettings.Origin()).IsEqual(aCell->Origin(), 1e-12));
  // translations between the global frame and the cell's
  ASSERT_FALSE(aCell->Transformation().IsNull());
  EXPECT_TRUE(gp_Pnt(0, 0, 0).Transformed(aCell->Transformation()->Transformation()).IsEqual(aCell->Origin(), 1e-12));
  EXPECT_TRUE(aCell->Origin().Transformed(aCell->LocalLocation().Transformation()).IsEqual(gp_Pnt(0, 0, 0), 1e-12));

  // the same index again: the same cell, no new layer
  EXPECT_EQ(myMgr->FindCell(myViewer, gp_XYZ(0.9, 5.2, -3.2), 0.05), aCell);
  EXPECT_EQ(myMgr->Extent(), 1);
  EXPECT_EQ(nbLayers(myViewer), aNbLayers + 1);

  // at the global origin: no translation at all
  const quorvane::handle<VelkCell3d> anOrigin = myMgr->FindCell(myViewer, gp_XYZ(0.0, 0.0, 0.0), 0.0);
  EXPECT_EQ(anOrigin->Index(), NCollection_Vec3<int>(0, 0, 0));
  EXPECT_TRUE(anOrigin->Transformation().IsNull());
  EXPECT_TRUE(anOrigin->LocalLocation().IsIdentity());
  EXPECT_EQ(myMgr->Extent(), 2);
}

TEST_F(VelkCell3dTest, LayerToDrawIn)
{
  const quorvane::handle<VelkCell3d> aCell = myMgr->FindCell(myViewer, gp_XYZ(10.0, 0.0, 0.0), 0.1);
  struct Case
  {
    const char* Name;
    int Layer;
    bool WithCell;
    int Expected; // -100: the cell's own layer
  };
  const Case THE_CASES[] = {
    {"default layer of a cell", Graphic3d_ZLayerId_Default, true, -100},
    {"default layer without cell", Graphic3d_ZLayerId_Default, false, Graphic3d_ZLayerId_Default},
    {"other layer of a cell", Graphic3d_ZLayerId_BotOSD, true, -1},
    {"other layer without cell", Graphic3d_ZLayerId_BotOSD, false, Graphic3d_ZLayerId_BotOSD},
    {"top layer of a cell", Graphic3d_ZLayerId_Top, true, Graphic3d_ZLayerId_Top},
    {"topmost layer without cell", Graphic3d_ZLayerId_Topmost, false, Graphic3d_ZLayerId_Topmost},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const int aLayer = VelkCell3d::ZLayer(myViewer, aCase.Layer, aCase.WithCell ? aCell : quorvane::handle<VelkCell3d>());
    EXPECT_EQ(aLayer, aCase.Expected == -100 ? aCell->OwnZLayer() : aCase.Expected);
  }

  // the shared top layers take the origin of the last cell drawn in them
  VelkCell3d::ZLayer(myViewer, Graphic3d_ZLayerId_Top, aCell);
  EXPECT_TRUE(gp_Pnt(myViewer->ZLayerSettings(Graphic3d_ZLayerId_Top).Origin()).IsEqual(aCell->Origin(), 1e-12));
  VelkCell3d::ZLayer(myViewer, Graphic3d_ZLayerId_Top, quorvane::handle<VelkCell3d>());
  EXPECT_TRUE(gp_Pnt(myViewer->ZLayerSettings(Graphic3d_ZLayerId_Top).Origin()).IsEqual(gp_Pnt(0, 0, 0), 1e-12));

  // without a viewer and a layer there is nothing to draw in
  quorvane::handle<VelkCell3d> aLoose = new VelkCell3d(nullptr, NCollection_Vec3<int>(1, 0, 0), gp_Pnt(2, 0, 0));
  EXPECT_EQ(aLoose->ZLayer(quorvane::handle<V3d_Viewer>(), Graphic3d_ZLayerId_Default), -1);
}

TEST_F(VelkCell3dTest, ReleasingCells)
{
  // held by the caller only: the cell and its layer go
  quorvane::handle<VelkCell3d> aCell = myMgr->FindCell(myViewer, gp_XYZ(4.0, 0.0, 0.0), 0.1);
  const int aLayer = aCell->OwnZLayer();
  VelkCell3d::ReleaseCell(aCell);
  EXPECT_TRUE(aCell.IsNull());
  EXPECT_EQ(myMgr->Extent(), 0);
  EXPECT_FALSE(hasLayer(myViewer, aLayer));

  // also held by a presentation: only the caller's handle goes
  aCell = myMgr->FindCell(myViewer, gp_XYZ(4.0, 0.0, 0.0), 0.1);
  const quorvane::handle<VelkCell3d> aPrsHandle = aCell;
  myMgr->ReleaseCell(aCell);
  EXPECT_TRUE(aCell.IsNull());
  EXPECT_EQ(myMgr->Extent(), 1);
  EXPECT_TRUE(hasLayer(myViewer, aPrsHandle->OwnZLayer()));

  // cleared: the surviving cell has neither layer nor manager, and releasing it only drops the handle
  const int aSurvivingLayer = aPrsHandle->OwnZLayer();
  myMgr->ClearCells();
  EXPECT_EQ(myMgr->Extent(), 0);
  EXPECT_FALSE(hasLayer(myViewer, aSurvivingLayer));
  EXPECT_EQ(aPrsHandle->OwnZLayer(), -1);
  EXPECT_EQ(aPrsHandle->Manager(), nullptr);
  quorvane::handle<VelkCell3d> aCopy = aPrsHandle;
  VelkCell3d::ReleaseCell(aCopy);
  EXPECT_TRUE(aCopy.IsNull());
  EXPECT_EQ(myMgr->Extent(), 0);

  // an empty handle is nothing to release
  quorvane::handle<VelkCell3d> anEmpty;
  VelkCell3d::ReleaseCell(anEmpty);
  myMgr->ReleaseCell(anEmpty);
}
