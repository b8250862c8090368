#ifndef TopoDS_Builder_HeaderFile
#define TopoDS_Builder_HeaderFile

#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

//! Makes container shapes and edits their sub-shapes.
//!
//! Which kinds a kind may hold: a compound anything; a compsolid solids;
//! a solid shells, edges and vertices; a shell faces; a face wires and
//! vertices; a wire edges and vertices; an edge vertices; a vertex nothing.
class TopoDS_Builder
{
public:
  //! theShape becomes a new empty wire, shell, ... (identity location, forward).
  void MakeWire(TopoDS_Wire& theWire) const;
  void MakeShell(TopoDS_Shell& theShell) const;
  void MakeSolid(TopoDS_Solid& theSolid) const;
  void MakeCompSolid(TopoDS_CompSolid& theCompSolid) const;
  void MakeCompound(TopoDS_Compound& theCompound) const;

  //! Adds theComponent to theShape, stored relative to theShape's location
  //! and orientation so that iterating theShape gives theComponent back.
  //! Standard_NullObject for a null shape or component;
  //! TopoDS_FrozenShape("TopoDS_Builder::Add") when theShape is not free;
  //! TopoDS_UnCompatibleShapes("TopoDS_Builder::Add") when its kind cannot hold theComponent's.
  void Add(TopoDS_Shape& theShape, const TopoDS_Shape& theComponent) const;

  //! Removes the first sub-shape of theShape equal to theComponent (as
  //! theShape's iterator would give it: same TShape, location and
  //! orientation); nothing when there is none.
  //! TopoDS_FrozenShape("TopoDS_Builder::Remove") when theShape is not free.
  void Remove(TopoDS_Shape& theShape, const TopoDS_Shape& theComponent) const;

  //! theShape refers to theTShape with the identity location, forward.
  void MakeShape(TopoDS_Shape& theShape, const quorvane::handle<TopoDS_TShape>& theTShape) const;
};

#endif
