#ifndef TNaming_Tool_HeaderFile
#define TNaming_Tool_HeaderFile

#include <TNaming_NamedShape.hxx>

//! Shapes of named shapes.
class TNaming_Tool
{
public:
  //! The new shape of theNamedShape, a compound of them when there are
  //! several; null for a null or empty named shape.
  static TopoDS_Shape GetShape(const quorvane::handle<TNaming_NamedShape>& theNamedShape);
  //! The same: this kernel keeps no history across labels, so the current
  //! shape is the recorded one.
  static TopoDS_Shape CurrentShape(const quorvane::handle<TNaming_NamedShape>& theNamedShape);
  //! The old shape, or a compound of the old shapes.
  static TopoDS_Shape OriginalShape(const quorvane::handle<TNaming_NamedShape>& theNamedShape);
};

#endif
