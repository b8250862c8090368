#ifndef VrmlAPI_RepresentationOfShape_HeaderFile
#define VrmlAPI_RepresentationOfShape_HeaderFile

//! What a VRML export writes of a shape: its shaded faces (triangulations),
//! its edges (polygons) as lines, or both.
enum VrmlAPI_RepresentationOfShape : int
{
  VrmlAPI_ShadedRepresentation,
  VrmlAPI_WireFrameRepresentation,
  VrmlAPI_BothRepresentation
};

#endif
