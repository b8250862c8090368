#ifndef DocumentTestTools_HeaderFile
#define DocumentTestTools_HeaderFile

#include <MeshData_Data.h>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace DocumentTest
{
  //! A mesh of the given positions and elements (a fourth index of -1 makes a triangle).
  inline quorvane::handle<MeshData_Data> MakeMesh(std::initializer_list<NCollection_Vec3<float>> thePositions,
                                                  std::initializer_list<NCollection_Vec4<int>> theElements,
                                                  const bool theWithProperties = false)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic,
                                                              theWithProperties);
    for (const NCollection_Vec3<float>& aPos : thePositions)
      aMesh->myPositions.Append(aPos);
    for (const NCollection_Vec4<int>& anElem : theElements)
      aMesh->myElements.Append(anElem);
    return aMesh;
  }

  //! Each coordinate within theTol (0: exactly equal).
  inline ::testing::AssertionResult SameXYZ(const gp_XYZ& theExpected, const gp_XYZ& theGot, const double theTol = 0.0)
  {
    for (int anAxis = 1; anAxis <= 3; ++anAxis)
      if (!(std::abs(theExpected.Coord(anAxis) - theGot.Coord(anAxis)) <= theTol))
        return ::testing::AssertionFailure() << "expected (" << theExpected.X() << ", " << theExpected.Y() << ", "
                                             << theExpected.Z() << "), got (" << theGot.X() << ", " << theGot.Y()
                                             << ", " << theGot.Z() << ")";
    return ::testing::AssertionSuccess();
  }

  inline NCollection_Vec4<int> Tri(const int theA, const int theB, const int theC)
  {
    return NCollection_Vec4<int>(theA, theB, theC, -1);
  }

  inline NCollection_Vec4<int> Quad(const int theA, const int theB, const int theC, const int theD)
  {
    return NCollection_Vec4<int>(theA, theB, theC, theD);
  }
}

#endif
