#include "ZelWriterContext.h"

#include <Standard_NotImplemented.hxx>

ZelWriterContext::ChunkSentry::ChunkSentry(std::ostream& theStream, ZelWriterContext& theContext,
                                           const TCollection_AsciiString& theTypeName,
                                           const TCollection_AsciiString& theId)
: myStream(theStream),
  myStart(-1)
{
  throw Standard_NotImplemented("ZelWriterContext::ChunkSentry::ChunkSentry");
}

ZelWriterContext::ChunkSentry::~ChunkSentry() {}
