#ifndef BRepTools_ShapeSet_HeaderFile
#define BRepTools_ShapeSet_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Message_ProgressIndicator.hxx>
#include <NCollection_IndexedMap.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ShapeSet.hxx>

#include <string>

class BRep_TEdge;

//! The distinct entities of B-Rep shapes with what they refer to: the
//! locations (each datum once, chains as lists of datum powers), the curves
//! of edges (3D and on surfaces), the surfaces of faces, the triangulations
//! and the polygons of edges, each held once however many entities share it.
//! Records whether the meshes of the entities are to be kept with them:
//! without triangles, face triangulations and the edges' polygons on them are
//! left out (3D polygons stay, they may be the only representation of an
//! edge).
//!
//! The set is written and read in the text shape format (Write, Read);
//! BinTools_ShapeSet writes the same content in the binary one. Curves and
//! surfaces of classes the formats do not store (subclasses made elsewhere)
//! are left out; NbSkippedGeometries counts the representations concerned.
class BRepTools_ShapeSet : public TopTools_ShapeSet
{
public:
  explicit BRepTools_ShapeSet(const Standard_Boolean theWithTriangles = Standard_True)
  : myWithTriangles(theWithTriangles), myIsReading(Standard_False), myNbSkipped(0)
  {
  }

  Standard_Boolean IsWithTriangles() const { return myWithTriangles; }
  void SetWithTriangles(const Standard_Boolean theValue) { myWithTriangles = theValue; }

  void Clear() override;

  //! Adds theLoc, its datums first; returns its index (0 for the identity).
  Standard_Integer AddLocation(const TopLoc_Location& theLoc);
  //! Index of theLoc, 0 for the identity or when absent.
  Standard_Integer LocationIndex(const TopLoc_Location& theLoc) const
  {
    return theLoc.IsIdentity() ? 0 : myLocations.FindIndex(theLoc);
  }
  //! Location theIndex (1..NbLocations); 0 gives the identity.
  const TopLoc_Location& Location(const Standard_Integer theIndex) const;
  Standard_Integer NbLocations() const { return myLocations.Extent(); }

  Standard_Integer NbCurves2d() const { return myCurves2d.Extent(); }
  Standard_Integer NbCurves() const { return myCurves.Extent(); }
  Standard_Integer NbSurfaces() const { return mySurfaces.Extent(); }
  Standard_Integer NbTriangulations() const { return myTriangulations.Extent(); }
  Standard_Integer NbPolygons3D() const { return myPolygons3D.Extent(); }
  Standard_Integer NbPolygonsOnTriangulation() const { return myPolygonsOnTri.Extent(); }
  //! Curves and surfaces of kinds the formats do not store, met while adding entities.
  Standard_Integer NbSkippedGeometries() const { return myNbSkipped; }

  //! Writes the set in the text format.
  void Write(Standard_OStream& theStream,
             const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const;

  //! Replaces the set by the one read from the rest of theStream (text
  //! format); false with ReadError() on bad data or a user break.
  Standard_Boolean Read(Standard_IStream& theStream,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Why the last Read failed; empty after a success.
  const TCollection_AsciiString& ReadError() const { return myReadError; }

  // The encoding-independent layout, shared with the binary format. The
  // definitions are in BRepTools_ShapeSetFormat.pxx; Sink and Source follow
  // BinTools_ByteWriter and BinTools_ByteReader.

  template <class Sink>
  void WriteSections(Sink& theSink, const quorvane::handle<Message_ProgressIndicator>& theProgress) const;
  //! Reads the sections into the cleared set; false on failure (recorded in theSource) or user break.
  template <class Source>
  Standard_Boolean ReadSections(Source& theSource, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  //! A shape as orientation, entity index (0 for a null shape) and location index.
  template <class Sink>
  void WriteShapeRef(const TopoDS_Shape& theShape, Sink& theSink) const;
  template <class Source>
  Standard_Boolean ReadShapeRef(Source& theSource, TopoDS_Shape& theShape) const;

  //! Most nested levels of sub-shapes accepted on reading: deeper files
  //! would overflow the stack of the recursive algorithms run on them.
  static constexpr Standard_Integer MaxDepth = 1024;

protected:
  void AddGeometry(const TopoDS_Shape& theShape) override;

  //! Keeps the reader's failure text.
  void setReadError(const TCollection_AsciiString& theError) { myReadError = theError; }

private:
  template <class Sink>
  void writeLocations(Sink& theSink) const;
  template <class Source>
  Standard_Boolean readLocations(Source& theSource);
  template <class Sink>
  void writeMeshes(Sink& theSink) const;
  template <class Source>
  Standard_Boolean readMeshes(Source& theSource);
  template <class Sink>
  void writeCurves(Sink& theSink) const;
  template <class Source>
  Standard_Boolean readCurves(Source& theSource);
  template <class Sink>
  void writeSurfaces(Sink& theSink) const;
  template <class Source>
  Standard_Boolean readSurfaces(Source& theSource);
  template <class Sink>
  void writeEdge(const BRep_TEdge& theEdge, Sink& theSink) const;
  template <class Source>
  Standard_Boolean readEdge(Source& theSource, BRep_TEdge& theEdge);

  //! Adds the curves, surfaces and locations of theEdge's curve representations.
  void addCurves(const BRep_TEdge& theEdge);
  template <class Sink>
  void writeEntity(const TopoDS_Shape& theShape, Sink& theSink) const;
  template <class Source>
  Standard_Boolean readEntity(Source& theSource, NCollection_Array1<Standard_Integer>& theDepths,
                              const Standard_Integer theIndex);
  template <class Source>
  Standard_Boolean readLocationIndex(Source& theSource, TopLoc_Location& theLoc) const;

private:
  NCollection_IndexedMap<TopLoc_Location> myLocations;
  NCollection_IndexedMap<quorvane::handle<Geom2d_Curve>> myCurves2d;
  NCollection_IndexedMap<quorvane::handle<Geom_Curve>> myCurves;
  NCollection_IndexedMap<quorvane::handle<Geom_Surface>> mySurfaces;
  NCollection_IndexedMap<quorvane::handle<Poly_Triangulation>> myTriangulations;
  NCollection_IndexedMap<quorvane::handle<Poly_Polygon3D>> myPolygons3D;
  NCollection_IndexedMap<quorvane::handle<Poly_PolygonOnTriangulation>> myPolygonsOnTri;
  TCollection_AsciiString myReadError;
  Standard_Boolean myWithTriangles;
  Standard_Boolean myIsReading;
  Standard_Integer myNbSkipped;
};

#endif
