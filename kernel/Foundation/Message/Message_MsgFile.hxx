#ifndef Message_MsgFile_HeaderFile
#define Message_MsgFile_HeaderFile

#include <Standard_TypeDef.hxx>

class TCollection_AsciiString;

//! Process-wide table of message texts keyed by name, filled from message
//! files. A message file is UTF-8 text (a leading byte-order mark is
//! skipped) made of:
//!   - comment lines, beginning with "!";
//!   - a key line: "." immediately followed by the key; anything after the
//!     key on the same line, past the blanks, is the first line of the text;
//!   - the text: every following line up to the next key line. Lines are
//!     joined with "\n"; blank lines at the end of a text are dropped.
//! Lines before the first key are ignored. A key loaded again replaces the
//! earlier text. All operations are safe from any thread.
class Message_MsgFile
{
public:
  //! Loads the messages of the file theFileName (UTF-8 path). False when the
  //! file cannot be read or holds no message.
  static Standard_Boolean LoadFile(const Standard_CString theFileName);

  //! Loads the file theFileName from the folder named by the environment
  //! variable theDirEnvName. theLangExt, or when empty the variable
  //! CSF_LANGUAGE, or else "us", is the file's extension: "<folder>/<file>.<ext>".
  static Standard_Boolean LoadFromEnv(const Standard_CString theDirEnvName,
                                      const Standard_CString theFileName,
                                      const Standard_CString theLangExt = "");

  //! Loads messages from the text theContent of theLength bytes (up to the
  //! terminating zero when theLength is negative). False when it holds no message.
  static Standard_Boolean LoadFromString(const Standard_CString theContent,
                                         const Standard_Integer theLength = -1);

  //! Adds or replaces one message; false for an empty key.
  static Standard_Boolean AddMsg(const TCollection_AsciiString& theKey,
                                 const TCollection_AsciiString& theText);

  //! True when a text is known for theKey.
  static Standard_Boolean HasMsg(const TCollection_AsciiString& theKey);

  //! The text of theKey; for an unknown key
  //! "Unknown message invoked with the keyword " followed by the key.
  static TCollection_AsciiString Msg(const Standard_CString theKey);
  static TCollection_AsciiString Msg(const TCollection_AsciiString& theKey);
};

#endif
