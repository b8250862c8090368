#ifndef AcisAbs_ObjectNum_HeaderFile
#define AcisAbs_ObjectNum_HeaderFile

//! The number of each class of ACIS object; also the exchange protocol's
//! type number.
enum AcisAbs_ObjectNum
{
  AcisAbs_Body = 1,
  AcisAbs_Lump = 2,
  AcisAbs_Shell = 3,
  AcisAbs_SubShell = 4,
  AcisAbs_Face = 5,
  AcisAbs_Loop = 6,
  AcisAbs_CoEdge = 7,
  AcisAbs_Edge = 8,
  AcisAbs_Vertex = 9,
  AcisAbs_TCoEdge = 10,
  AcisAbs_TEdge = 11,
  AcisAbs_TVertex = 12,
  AcisAbs_Wire = 13,
  AcisAbs_APoint = 14,
  AcisAbs_Curve = 15,
  AcisAbs_Straight = 16,
  AcisAbs_IntCurve = 17,
  AcisAbs_Undefc = 18,
  AcisAbs_Ellipse = 19,
  AcisAbs_Helix = 20,
  AcisAbs_NullCurve = 21,
  AcisAbs_Degenerate = 22,
  AcisAbs_Pcurve = 23,
  AcisAbs_NullPCurve = 24,
  AcisAbs_Surface = 25,
  AcisAbs_Plane = 26,
  AcisAbs_Cone = 27,
  AcisAbs_Sphere = 28,
  AcisAbs_Torus = 29,
  AcisAbs_Spline = 30,
  AcisAbs_NullSurface = 31,
  AcisAbs_Stripc = 32,
  AcisAbs_Transform = 33,
  AcisAbs_APattern = 34,
  AcisAbs_Attrib = 38,
  AcisAbs_AttribSt = 39,
  AcisAbs_AttribRgb = 40,
  AcisAbs_AttribGeneric = 41,
  AcisAbs_AttribGenName = 42,
  AcisAbs_AttribGenString = 43,
  AcisAbs_AttribTsl = 44,
  AcisAbs_AttribCol = 45,
  AcisAbs_AttribAdesk = 46,
  AcisAbs_AttribAdeskCol = 47,
  AcisAbs_AttribAdeskTruecol = 48,
  AcisAbs_UnknownAttrib = 54,
  AcisAbs_Unrecognized = 67,
  AcisAbs_SubTrans = 123
};

#endif
