#ifndef VelkViewer_detail_HeaderFile
#define VelkViewer_detail_HeaderFile

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>

TCollection_AsciiString formatGlError(unsigned int theCode);

namespace VelkViewer_detail
{
  //! Reads are bounded: a context that reports an error on every read
  //! (a lost context does) must not hold the frame for ever.
  const int THE_MAX_GL_ERROR_READS = 16;

  //! Reports the errors theRead gives, one "Unhandled <name>" (trace) per
  //! read, until a read gives 0, repeats the previous code or the reads run
  //! out; the last code read.
  template <class TheReader>
  unsigned int ReportGlErrors(TheReader theRead)
  {
    unsigned int aCode = theRead();
    for (int aNbReads = 1; aCode != 0; ++aNbReads)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Unhandled ") + formatGlError(aCode), Message_Trace);
      if (aNbReads >= THE_MAX_GL_ERROR_READS)
        break;
      const unsigned int aNext = theRead();
      if (aNext == aCode)
        break;
      aCode = aNext;
    }
    return aCode;
  }
} // namespace VelkViewer_detail

#endif
