#ifndef Graphic3d_IndexBuffer_HeaderFile
#define Graphic3d_IndexBuffer_HeaderFile

#include <Graphic3d_Buffer.hxx>

//! Indices into a vertex buffer, 0-based, stored in 16 bits (Stride 2) when
//! every vertex number fits and in 32 bits (Stride 4) otherwise.
class Graphic3d_IndexBuffer : public Graphic3d_Buffer
{
  QRV_DEFINE_RTTI(Graphic3d_IndexBuffer, Graphic3d_Buffer)
public:
  explicit Graphic3d_IndexBuffer(const quorvane::handle<NCollection_BaseAllocator>& theAlloc = DefaultAllocator())
  : Graphic3d_Buffer(theAlloc) {}

  //! Allocates theNbElems zero indices of 16 bits (unsigned short) or 32 bits (unsigned int).
  template <typename IndexType_t>
  Standard_Boolean Init(const Standard_Integer theNbElems)
  {
    static_assert(sizeof(IndexType_t) == 2 || sizeof(IndexType_t) == 4, "indices are 16 or 32 bits");
    const Graphic3d_Attribute anAttrib = { Graphic3d_TOA_POS,
                                           sizeof(IndexType_t) == 2 ? Graphic3d_TOD_USHORT : Graphic3d_TOD_UINT };
    return Graphic3d_Buffer::Init(theNbElems, &anAttrib, 1);
  }

  //! Allocates 32-bit indices.
  Standard_Boolean InitInt32(const Standard_Integer theNbElems) { return Init<unsigned int>(theNbElems); }

  //! Allocates indices of the smallest width that can address theNbVertices vertices.
  Standard_Boolean InitFor(const Standard_Integer theNbElems, const Standard_Integer theNbVertices)
  {
    return theNbVertices < 65535 ? Init<unsigned short>(theNbElems) : Init<unsigned int>(theNbElems);
  }

  //! The index at a 0-based position.
  Standard_Integer Index(const Standard_Integer theIndex) const
  {
    return Stride == 2 ? Standard_Integer(Value<unsigned short>(theIndex))
                       : Standard_Integer(Value<unsigned int>(theIndex));
  }

  void SetIndex(const Standard_Integer theIndex, const Standard_Integer theValue)
  {
    if (Stride == 2)
      ChangeValue<unsigned short>(theIndex) = static_cast<unsigned short>(theValue);
    else
      ChangeValue<unsigned int>(theIndex) = static_cast<unsigned int>(theValue);
  }
};

#endif
