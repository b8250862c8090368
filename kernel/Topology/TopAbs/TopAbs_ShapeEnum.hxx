#ifndef TopAbs_ShapeEnum_HeaderFile
#define TopAbs_ShapeEnum_HeaderFile

//! Kinds of topological shapes, from the most complex to the simplest.
//! The order is relied on: a kind can only contain kinds of greater value
//! (a compound may contain anything), and TopAbs_SHAPE stands for "any kind".
enum TopAbs_ShapeEnum : int
{
  TopAbs_COMPOUND = 0,
  TopAbs_COMPSOLID,
  TopAbs_SOLID,
  TopAbs_SHELL,
  TopAbs_FACE,
  TopAbs_WIRE,
  TopAbs_EDGE,
  TopAbs_VERTEX,
  TopAbs_SHAPE
};

#endif
