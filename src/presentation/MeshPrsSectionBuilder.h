#ifndef MeshPrsSectionBuilder_HeaderFile
#define MeshPrsSectionBuilder_HeaderFile

#include "MeshData_Adaptor.h"
#include "MeshPrsBuilder.h"

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vec2.hxx>
#include <NCollection_Vec3.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>

//! Cuts the meshes of shapes by one plane: segments where triangles cross
//! it, mesh edges lying in it and triangles lying in it. Works on meshes
//! only; quads are cut as two triangles, volume elements are not cut.
//! One builder serves one section; its results only grow.
class MeshPrsSectionBuilder
{
public:
  //! Hasher of segment keys of the edge-sharing maps, with the builder's rule.
  struct SegmentsHasher : public MeshPrsBuilder::SegmentsHasher
  {
  };

  typedef NCollection_Vec3<gp_Pnt> Triangle;
  typedef NCollection_Vec2<gp_Pnt> Segment;

  //! Shows a builder's arrays in the view: planar triangles shaded, planar
  //! segments in red, section segments in green; it cannot be selected.
  class SectionPrs : public AIS_InteractiveObject
  {
  public:
    SectionPrs();

    //! Takes the builder's three arrays, releasing the previous ones.
    void SetSection(const MeshPrsSectionBuilder& theBuilder);

    const quorvane::handle<Graphic3d_ArrayOfTriangles>& PlanarTriangles() const { return myPlanarTriangles; }
    const quorvane::handle<Graphic3d_ArrayOfSegments>& PlanarSegments() const { return myPlanarSegments; }
    const quorvane::handle<Graphic3d_ArrayOfSegments>& SectionSegments() const { return mySectionSegments; }

    Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

    void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                 const quorvane::handle<Prs3d_Presentation>& thePrs,
                 Standard_Integer theMode) override;

    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                          Standard_Integer theMode) override;

  private:
    quorvane::handle<Graphic3d_ArrayOfTriangles> myPlanarTriangles;
    quorvane::handle<Graphic3d_ArrayOfSegments> myPlanarSegments;
    quorvane::handle<Graphic3d_ArrayOfSegments> mySectionSegments;
  };

public:
  explicit MeshPrsSectionBuilder(const gp_Pln& thePlane);

  const gp_Pln& Plane() const { return myPlane; }

  //! Nodes at most this far from the plane are on it.
  double Tolerance() const { return myTolerance; }
  void SetTolerance(const double theTolerance) { myTolerance = theTolerance; }

  //! Nodes found on the plane are moved onto it.
  bool ToProjectNodes() const { return myToProject; }
  void SetProjectNodes(const bool theToProject) { myToProject = theToProject; }

  //! Mesh edges lying in the plane are collected.
  bool ToFindPlanar() const { return myToFindPlanar; }
  void SetFindPlanar(const bool theToFind) { myToFindPlanar = theToFind; }

  const NCollection_Sequence<Triangle>& PlanarTriangles() const { return myPlanarTriangles; }
  const NCollection_Sequence<Segment>& PlanarSegments() const { return myPlanarSegments; }
  const NCollection_Sequence<Segment>& SectionSegments() const { return mySectionSegments; }

  //! Cuts the mesh of every face of theShape.
  void AddShape(const TopoDS_Shape& theShape);

  //! Cuts one triangle; theIsShared flags the edges (0-1, 1-2, 2-0) another element also uses.
  void AddTriangle(const Triangle& theTriangle, const NCollection_Vec3<unsigned char>& theIsShared);

  //! Signed distances and on-plane flags of the nodes; projects on-plane nodes when asked.
  int nbTriangleNodesOnPlane(Triangle& theTriangle,
                             NCollection_Vec3<double>& theDistances,
                             NCollection_Vec3<unsigned char>& theIsOnPlane) const;

  //! The planar triangles, nodes not shared; null for none.
  quorvane::handle<Poly_Triangulation> Triangulation() const;

  //! The planar triangles as a graphic array; null for none.
  quorvane::handle<Graphic3d_ArrayOfTriangles> ArrayOfTriangles() const;

  //! Section segments then planar segments, as chosen; null when empty.
  quorvane::handle<Graphic3d_ArrayOfSegments> ArrayOfSegments(const bool theWithSection, const bool theWithPlanar) const;

  //! A compound of a triangulated face and wires of two-point edges; null when empty.
  TopoDS_Shape ResultShape(const bool theWithFace, const bool theWithSection, const bool theWithPlanar) const;

  //! Cuts every element of one face's mesh.
  template <class AdaptorT>
  void addMesh(const AdaptorT& theAdaptor);

private:
  gp_Pln myPlane;
  double myTolerance;
  bool myToProject;
  bool myToFindPlanar;
  NCollection_Sequence<Triangle> myPlanarTriangles;
  NCollection_Sequence<Segment> myPlanarSegments;
  NCollection_Sequence<Segment> mySectionSegments;
};

#endif
