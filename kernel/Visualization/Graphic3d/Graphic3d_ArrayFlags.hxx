#ifndef Graphic3d_ArrayFlags_HeaderFile
#define Graphic3d_ArrayFlags_HeaderFile

#include <Standard_TypeDef.hxx>

//! Bit flags of the optional contents of a primitive array.
typedef Standard_Integer Graphic3d_ArrayFlags;

enum
{
  Graphic3d_ArrayFlags_None                 = 0x00,
  Graphic3d_ArrayFlags_VertexNormal         = 0x01, //!< a normal per vertex
  Graphic3d_ArrayFlags_VertexColor          = 0x02, //!< a colour per vertex
  Graphic3d_ArrayFlags_VertexTexel          = 0x04, //!< texture coordinates per vertex
  Graphic3d_ArrayFlags_BoundColor           = 0x10, //!< a colour per bound
  Graphic3d_ArrayFlags_AttribsMutable       = 0x20, //!< vertex data will be changed after display
  Graphic3d_ArrayFlags_AttribsDeinterleaved = 0x40, //!< one block per attribute instead of interleaved vertices
  Graphic3d_ArrayFlags_IndexesMutable       = 0x80  //!< indices will be changed after display
};

#endif
