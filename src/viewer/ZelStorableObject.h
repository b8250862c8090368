#ifndef ZelStorableObject_HeaderFile
#define ZelStorableObject_HeaderFile

#include <iosfwd>

class ZelReaderContext;
class ZelWriterContext;

//! An object stored as one chunk of the program's small binary files
//! (camera paths): a chunk header (size, type name, id) and a payload.
class ZelStorableObject
{
public:
  virtual ~ZelStorableObject() {}

  //! Writes the object as one chunk; true when the stream is still good.
  virtual bool Store(std::ostream& theStream, ZelWriterContext& theContext) const = 0;

  //! Reads the payload of a chunk whose header theContext has just read;
  //! true when the stream is still good and the payload was sound.
  virtual bool Restore(std::istream& theStream, ZelReaderContext& theContext) = 0;
};

#endif
