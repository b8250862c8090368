// Surface pairs without a closed form against SISL's surface intersection
// (s1859 for the topology, s1310 marching each curve) on the same surfaces
// as NURBS: B-spline, revolution and extrusion surfaces against each other
// and against planes, cylinders, spheres and cones. Both find the same
// number of branches, each closed where SISL's is, and each branch of
// ours and the SISL curve it belongs to are within 1e-6 mm of each other
// both ways.
#ifdef ZELVORA_HAVE_SISL

#include "GeomInt_SislTools.hxx"

#include <SanitizerTestTools.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace GeomInt_SislTools;

TEST(GeomInt_IntSS, BranchesMatchSislIntersection)
{
  const std::vector<Pair> aPairs = TablePairs();
  ASSERT_EQ(20u, aPairs.size());
  if (SanitizerTestTools::THE_ADDRESS_SANITIZER)
  {
    // Ours still runs on every pair; SISL does not.
    for (const Pair& aPair : aPairs)
    {
      SCOPED_TRACE(aPair.Name);
      const GeomInt_IntSS anInt(aPair.S1, aPair.S2, 1.0e-7);
      ASSERT_TRUE(anInt.IsDone());
      EXPECT_GT(anInt.NbLines(), 0);
    }
    GTEST_SKIP() << "SISL's s1859 copies between overlapping blocks (sh1839), which the address sanitizer stops";
  }
  for (const Pair& aPair : aPairs)
  {
    SCOPED_TRACE(aPair.Name);
    const GeomInt_IntSS anInt(aPair.S1, aPair.S2, 1.0e-7);
    ASSERT_TRUE(anInt.IsDone());
    // SISL marches to 1e-8: at 1e-7 its curve on the torus piece cut by
    // the plane strays 1e-5 from both surfaces between its points.
    const std::vector<quorvane::handle<Geom_BSplineCurve>> aRef = SislBranches(aPair.S1, aPair.S2, 1.0e-8);
    ASSERT_EQ(int(aRef.size()), anInt.NbLines());
    EXPECT_GT(anInt.NbLines(), 0);
    std::vector<bool> aUsed(aRef.size(), false);
    for (int i = 1; i <= anInt.NbLines(); ++i)
    {
      const quorvane::handle<Geom_Curve> aLine = anInt.Line(i);
      // The SISL curve of this branch: the one nearest its middle.
      const gp_Pnt aMid = aLine->Value(0.5 * (aLine->FirstParameter() + aLine->LastParameter()));
      size_t aBest = 0;
      double aBestDist = 1e100;
      for (size_t k = 0; k < aRef.size(); ++k)
      {
        const double aD = DistanceToCurve(aMid, aRef[k]);
        if (aD < aBestDist)
        {
          aBestDist = aD;
          aBest = k;
        }
      }
      EXPECT_FALSE(aUsed[aBest]) << "line " << i << " has no SISL curve of its own";
      aUsed[aBest] = true;
      const bool isSislClosed = aRef[aBest]->Value(aRef[aBest]->FirstParameter())
                                  .Distance(aRef[aBest]->Value(aRef[aBest]->LastParameter()))
                                < 1.0e-6;
      EXPECT_EQ(isSislClosed, bool(aLine->IsClosed())) << "line " << i;
      EXPECT_LE(Deviation(aLine, aRef[aBest], 200), 1.0e-6) << "line " << i << " from SISL's";
      EXPECT_LE(Deviation(aRef[aBest], aLine, 200), 1.0e-6) << "SISL's curve from line " << i;
    }
  }
}

#endif
