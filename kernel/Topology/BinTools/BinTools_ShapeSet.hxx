#ifndef BinTools_ShapeSet_HeaderFile
#define BinTools_ShapeSet_HeaderFile

#include <BRepTools_ShapeSet.hxx>

//! A shape set written in the binary shape format: the same sections as
//! the text format, values little-endian, arrays as blocks.
class BinTools_ShapeSet : public BRepTools_ShapeSet
{
public:
  explicit BinTools_ShapeSet(const Standard_Boolean theWithTriangles = Standard_True)
  : BRepTools_ShapeSet(theWithTriangles)
  {
  }

  //! Writes the set in the binary format.
  void Write(Standard_OStream& theStream,
             const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const;

  //! Replaces the set by the one read from the rest of theStream; false
  //! with ReadError() on bad data or a user break.
  Standard_Boolean Read(Standard_IStream& theStream,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! The same from theSize bytes in memory; theNbRead receives the bytes
  //! the set took.
  Standard_Boolean Read(const char* theData, const Standard_Size theSize, Standard_Size& theNbRead,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
};

#endif
