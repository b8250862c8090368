#ifndef BRepBuilderAPI_WireError_HeaderFile
#define BRepBuilderAPI_WireError_HeaderFile

//! Why BRepBuilderAPI_MakeWire refused the last addition.
enum BRepBuilderAPI_WireError : int
{
  BRepBuilderAPI_WireDone = 0,
  //! Nothing was added yet (or a null edge or an edge without vertices at both ends).
  BRepBuilderAPI_EmptyWire,
  //! The edge meets no vertex of the wire.
  BRepBuilderAPI_DisconnectedWire,
  //! The edge would make a vertex of the wire used more than twice.
  BRepBuilderAPI_NonManifoldWire
};

#endif
