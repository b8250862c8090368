#ifndef NCollection_Buffer_HeaderFile
#define NCollection_Buffer_HeaderFile

#include <NCollection_BaseAllocator.hxx>

//! A block of bytes shared by handle. The buffer frees its data through its
//! allocator; a buffer without an allocator wraps caller memory and never
//! frees it.
class NCollection_Buffer : public Standard_Transient
{
public:
  //! With theData null, allocates theSize bytes from theAllocator (when it
  //! is not null). With theData given, takes it as the buffer's data of
  //! theSize bytes: the buffer then frees it through theAllocator, or
  //! never when theAllocator is null.
  NCollection_Buffer(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                     const Standard_Size theSize = 0,
                     Standard_Byte* theData = nullptr)
  : myData(nullptr), mySize(0), myAllocator(theAllocator)
  {
    if (theData != nullptr)
    {
      myData = theData;
      mySize = theSize;
    }
    else
    {
      Allocate(theSize);
    }
  }

  ~NCollection_Buffer() override { Free(); }

  NCollection_Buffer(const NCollection_Buffer&) = delete;
  NCollection_Buffer& operator=(const NCollection_Buffer&) = delete;

  const Standard_Byte* Data() const { return myData; }
  Standard_Byte* ChangeData() { return myData; }
  Standard_Size Size() const { return mySize; }
  Standard_Boolean IsEmpty() const { return myData == nullptr; }

  const quorvane::handle<NCollection_BaseAllocator>& Allocator() const { return myAllocator; }
  //! Changes the allocator; the data held now must not be owned by the old one.
  void SetAllocator(const quorvane::handle<NCollection_BaseAllocator>& theAllocator) { myAllocator = theAllocator; }

  //! Replaces the data by theSize new bytes (contents undefined). False,
  //! with an empty buffer, for size 0 or without an allocator.
  Standard_Boolean Allocate(const Standard_Size theSize)
  {
    Free();
    if (theSize == 0 || myAllocator.IsNull())
      return Standard_False;
    myData = static_cast<Standard_Byte*>(myAllocator->Allocate(theSize));
    mySize = theSize;
    return Standard_True;
  }

  //! Releases the data (through the allocator when there is one) and empties the buffer.
  void Free()
  {
    if (myData != nullptr && !myAllocator.IsNull())
      myAllocator->Free(myData);
    myData = nullptr;
    mySize = 0;
  }

  QRV_DEFINE_RTTI(NCollection_Buffer, Standard_Transient)

protected:
  Standard_Byte* myData;
  Standard_Size mySize;
  quorvane::handle<NCollection_BaseAllocator> myAllocator;
};

#endif
