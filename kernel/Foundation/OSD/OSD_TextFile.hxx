#ifndef OSD_TextFile_HeaderFile
#define OSD_TextFile_HeaderFile

#include <Standard_Macro.hxx>

#include <cstddef>
#include <cstdio>
#include <string>

//! Encoding of a text file as its first bytes tell it.
enum OSD_TextEncoding : int
{
  OSD_TextEncoding_Plain,   //!< no UTF-16 byte-order mark: ASCII, UTF-8 or anything else
  OSD_TextEncoding_Utf16LE, //!< byte-order mark FF FE, then UTF-16 text
  OSD_TextEncoding_Utf16BE  //!< byte-order mark FE FF, then UTF-16 text
};

//! Text files written in UTF-16 (by Windows tools, typically), handed to
//! readers that only know 8-bit text as their UTF-8 translation.
//!
//! UTF-16 is recognised by its byte-order mark and only when what follows
//! decodes as text: no NUL or other control character than tab, line and
//! page breaks, no unpaired surrogate. So a binary file whose first bytes
//! happen to be FF FE (an STL header may hold anything) stays binary.
class OSD_TextFile
{
public:
  //! Encoding of theData, the first bytes of a file: UTF-16 when they begin
  //! with its byte-order mark and the rest decodes as text (an odd last byte
  //! or a surrogate pair cut by the end of the data is not held against it).
  Standard_EXPORT static OSD_TextEncoding Encoding(const char* theData, size_t theSize);

  //! Encoding of the file theName by its first 4096 bytes; Plain when it cannot be read.
  Standard_EXPORT static OSD_TextEncoding FileEncoding(const char* theName);

  //! Name of theEncoding as users know it: "UTF-16LE", "UTF-16BE", or "" for Plain.
  Standard_EXPORT static const char* EncodingName(OSD_TextEncoding theEncoding);

  //! Appends to theUtf8 the UTF-8 form of the UTF-16 units of theData
  //! (without byte-order mark; an odd last byte is ignored). Stops with false
  //! at a NUL, another control character than tab, line and page breaks, or an
  //! unpaired surrogate, unless theToStopAtInvalid is false: such a unit then
  //! becomes U+FFFD. A surrogate pair cut by the end counts as invalid only when
  //! theIsComplete is true.
  Standard_EXPORT static bool ToUtf8(const char* theData, size_t theSize, bool theIsBigEndian, std::string& theUtf8,
                                     bool theToStopAtInvalid = true, bool theIsComplete = true);

  //! Opens theName (UTF-8 path) for reading: a UTF-16 text file as a stream
  //! of its UTF-8 translation held in memory (seekable, its size being that of
  //! the translation), any other file as it is ("rb"). Null when the file
  //! cannot be opened. theEncoding, when given, receives the file's encoding.
  Standard_EXPORT static FILE* Open(const char* theName, OSD_TextEncoding* theEncoding = nullptr);
};

#endif
