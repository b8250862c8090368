#ifndef MeshData_Tools_HeaderFile
#define MeshData_Tools_HeaderFile

#include <MeshData_Data.h>

#include <NCollection_Array1.hxx>

//! Splitting of general polygons into the triangles of a mesh, and their
//! normals and centres. A polygon is an array of 0-based node indices into
//! the mesh positions, in boundary order, with any lower bound.
class MeshData_Tools
{
public:
  //! What RemoveNonFiniteNodes dropped and reset.
  struct NonFiniteReport
  {
    int NbNodes = 0;      //!< nodes dropped for a position that is not finite
    int NbElements = 0;   //!< elements dropped with them
    int NbAttributes = 0; //!< normals and texture coordinates that were not finite, reset to 0
  };

  //! Drops the nodes whose position is not finite (NaN, or infinite as a
  //! coordinate overflowing the float range reads) together with every element
  //! using one of them or a node index outside the mesh; the other nodes keep
  //! their order, normals, texture coordinates, colours and nodal quantity values,
  //! the elements kept their elemental values. Normals and texture coordinates
  //! that are not finite become 0. Not for the volume elements of volume meshes.
  static NonFiniteReport RemoveNonFiniteNodes(MeshData_Data& theMesh);

  //! Appends the fan (P0, Pi+1, Pi+2) and returns n - 2 (nothing appended below 3 corners).
  static int TriangulatePolygonFan(MeshData_Data& theMesh, const NCollection_Array1<int>& thePolygon);

  //! Appends triangles covering the polygon, found by a constrained Delaunay
  //! triangulation in its plane so that concave polygons come out right,
  //! with the polygon's own winding; returns how many (0 below 3 corners).
  //! When the triangulation fails (warning "Exception raised during polygon
  //! split") or gives nothing, the fan is appended instead, and nothing of
  //! the failed split. A node index outside the positions raises
  //! Standard_OutOfRange before anything is appended.
  static int TriangulatePolygon(MeshData_Data& theMesh, const NCollection_Array1<int>& thePolygon);

  //! A centre of the polygon: the midpoint of the first diagonal for a
  //! quadrangle, the mean of the corners otherwise; (0, 0, 0) below 3 corners.
  template <class VectorT>
  static typename VectorT::value_type PolygonCenter(const VectorT& thePositions, const NCollection_Array1<int>& thePolygon)
  {
    typedef typename VectorT::value_type Vec_t;
    typedef typename Vec_t::value_type Elem_t;
    const int aNb = thePolygon.Length();
    if (aNb < 3)
      return Vec_t(Elem_t(0));
    if (aNb == 4)
      return (corner(thePositions, thePolygon, 0) + corner(thePositions, thePolygon, 2)) * Elem_t(0.5);

    Vec_t aSum(Elem_t(0));
    for (int i = 0; i < aNb; ++i)
      aSum += corner(thePositions, thePolygon, i);
    return aSum * (Elem_t(1) / Elem_t(aNb));
  }

  //! The unit normal of the polygon following its winding, or (0, 0, 0).
  //! Above three corners the fan triangles around the centre are summed
  //! with their signs aligned, so that a strongly concave or overlapping
  //! polygon does not cancel itself out; the sum then takes the side of the
  //! polygon's vector area when that is not zero.
  template <class VectorT>
  static typename VectorT::value_type PolygonNormal(const VectorT& thePositions, const NCollection_Array1<int>& thePolygon)
  {
    typedef typename VectorT::value_type Vec_t;
    typedef typename Vec_t::value_type Elem_t;
    const int aNb = thePolygon.Length();
    if (aNb < 3)
      return Vec_t(Elem_t(0));
    const auto aCorner = [&](const int theIndex) -> const Vec_t& { return corner(thePositions, thePolygon, theIndex); };

    Vec_t aSum;
    if (aNb == 3)
      aSum = Vec_t::Cross(aCorner(1) - aCorner(0), aCorner(2) - aCorner(0));
    else
    {
      const Vec_t aCenter = PolygonCenter(thePositions, thePolygon);
      aSum = Vec_t::Cross(aCorner(aNb - 1) - aCenter, aCorner(0) - aCenter);
      Vec_t anArea = aSum; // plain sum: twice the vector area, signed by the winding
      for (int i = 0; i + 1 < aNb; ++i)
      {
        Vec_t aTri = Vec_t::Cross(aCorner(i) - aCenter, aCorner(i + 1) - aCenter);
        anArea += aTri;
        if (aSum.Dot(aTri) < Elem_t(0))
          aTri = -aTri;
        aSum += aTri;
      }
      // The aligned sum takes its sign from the first fan triangle, which
      // faces backwards when the centre lies outside a concave polygon.
      if (aSum.Dot(anArea) < Elem_t(0))
        aSum = -aSum;
    }
    const Elem_t aLength = aSum.Modulus();
    return aLength != Elem_t(0) ? aSum / aLength : Vec_t(Elem_t(0));
  }

private:
  //! Position of corner theIndex (counted from 0) of the polygon.
  template <class VectorT>
  static const typename VectorT::value_type& corner(const VectorT& thePositions,
                                                    const NCollection_Array1<int>& thePolygon, const int theIndex)
  {
    return thePositions.Value(thePolygon.Value(thePolygon.Lower() + theIndex));
  }
};

#endif
