// The triangle soup the node-merging benchmarks share: 2,000,000 triangles
// of a closed torus grid (1,000,000 distinct corners), every triangle
// carrying its own three corners, as an STL file holds them.
#ifndef TorusSoup_HeaderFile
#define TorusSoup_HeaderFile

#include <MeshData_Data.h>

#include <NCollection_Vec3.hxx>

#include <cmath>
#include <vector>

namespace TorusSoup
{
  const int THE_NB_U = 1000;
  const int THE_NB_V = 1000;

  //! Corners of the soup, three per triangle, built once.
  inline const std::vector<NCollection_Vec3<float>>& Corners()
  {
    static const std::vector<NCollection_Vec3<float>> THE_SOUP = []()
    {
      const double aPi = 3.14159265358979323846;
      std::vector<NCollection_Vec3<float>> aGrid(size_t(THE_NB_U) * THE_NB_V);
      for (int u = 0; u < THE_NB_U; ++u)
        for (int v = 0; v < THE_NB_V; ++v)
        {
          const double a = 2.0 * aPi * u / THE_NB_U, b = 2.0 * aPi * v / THE_NB_V;
          const double r = 100.0 + 30.0 * std::cos(b);
          aGrid[size_t(u) * THE_NB_V + v] =
            NCollection_Vec3<float>(float(r * std::cos(a)), float(r * std::sin(a)), float(30.0 * std::sin(b)));
        }
      const auto node = [&aGrid](const int u, const int v)
      { return aGrid[size_t(u % THE_NB_U) * THE_NB_V + size_t(v % THE_NB_V)]; };

      std::vector<NCollection_Vec3<float>> aSoup;
      aSoup.reserve(size_t(THE_NB_U) * THE_NB_V * 6);
      for (int u = 0; u < THE_NB_U; ++u)
        for (int v = 0; v < THE_NB_V; ++v)
        {
          const NCollection_Vec3<float> p00 = node(u, v), p10 = node(u + 1, v), p11 = node(u + 1, v + 1),
                                        p01 = node(u, v + 1);
          aSoup.insert(aSoup.end(), { p00, p10, p11, p00, p11, p01 });
        }
      return aSoup;
    }();
    return THE_SOUP;
  }

  //! A mesh container of theNbTriangles triangles of the soup from theFirst
  //! on, three nodes of its own per triangle, as an STL read without merging.
  inline quorvane::handle<MeshData_Data> Mesh(const size_t theFirst, const size_t theNbTriangles)
  {
    const std::vector<NCollection_Vec3<float>>& aSoup = Corners();
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
    aMesh->myPositions.SetIncrement(int(theNbTriangles * 3));
    aMesh->myElements.SetIncrement(int(theNbTriangles));
    for (size_t aTri = 0; aTri < theNbTriangles; ++aTri)
    {
      const size_t aCorner = (theFirst + aTri) * 3;
      for (size_t k = 0; k < 3; ++k)
        aMesh->myPositions.Append(aSoup[aCorner + k]);
      const int aNode = int(aTri * 3);
      aMesh->myElements.Append(NCollection_Vec4<int>(aNode, aNode + 1, aNode + 2, -1));
    }
    return aMesh;
  }
}

#endif
