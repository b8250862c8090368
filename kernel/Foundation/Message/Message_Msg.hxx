#ifndef Message_Msg_HeaderFile
#define Message_Msg_HeaderFile

#include <TCollection_AsciiString.hxx>

#include <string>
#include <vector>

class TCollection_ExtendedString;

//! A message text with placeholders filled in order. The text comes from
//! the message table (Message_MsgFile) by key, or is set directly.
//!
//! Placeholders follow printf: "%" then optional flags (-+#0), width and
//! precision and one of s, d, i, f, e, g; "%%" stands for "%" and any other
//! "%" is kept as it is. Each Arg() fills the
//! next unfilled placeholder, formatted as it asks when the argument is of
//! a matching kind (an integer for d or i, a number for f, e or g) and as
//! plain text otherwise. Arguments beyond the last placeholder are ignored;
//! placeholders left unfilled stay in the text.
class Message_Msg
{
public:
  Message_Msg() : myNbArgs(0) {}

  //! The message of theKey in the message table.
  explicit Message_Msg(const Standard_CString theKey) { Set(keyText(theKey)); }
  explicit Message_Msg(const TCollection_AsciiString& theKey) { Set(keyText(theKey.ToCString())); }

  //! Sets the message text itself (not a key) and forgets the arguments.
  void Set(const TCollection_AsciiString& theText);
  void Set(const Standard_CString theText) { Set(TCollection_AsciiString(theText != nullptr ? theText : "")); }

  Message_Msg& Arg(const Standard_CString theString);
  Message_Msg& Arg(const TCollection_AsciiString& theString) { return Arg(theString.ToCString()); }
  Message_Msg& Arg(const TCollection_ExtendedString& theString);
  Message_Msg& Arg(const Standard_Integer theValue);
  Message_Msg& Arg(const Standard_Real theValue);

  Message_Msg& operator<<(const Standard_CString theString) { return Arg(theString); }
  Message_Msg& operator<<(const TCollection_AsciiString& theString) { return Arg(theString); }
  Message_Msg& operator<<(const TCollection_ExtendedString& theString) { return Arg(theString); }
  Message_Msg& operator<<(const Standard_Integer theValue) { return Arg(theValue); }
  Message_Msg& operator<<(const Standard_Real theValue) { return Arg(theValue); }

  //! The text as set, placeholders unfilled.
  const TCollection_AsciiString& Original() const { return myOriginal; }

  //! The text with the arguments given so far.
  const TCollection_AsciiString& Value() const { return myMessage; }
  const TCollection_AsciiString& Get() const { return myMessage; }
  operator const TCollection_AsciiString&() const { return myMessage; }

  //! Number of placeholders filled so far.
  Standard_Integer NbArgs() const { return myNbArgs; }
  Standard_Boolean IsEdited() const { return myNbArgs > 0; }

private:
  static TCollection_AsciiString keyText(const Standard_CString theKey);

  //! A piece of the text: literal, or a placeholder (filled or not).
  struct Segment
  {
    std::string Text;    //!< the literal, the filled value, or the placeholder as written
    std::string Format;  //!< printf format of a placeholder, width and precision clamped
    char Conversion = 0; //!< 0 for a literal
  };

  //! Kind of argument given to fill().
  enum ArgKind : int { ArgKind_Text, ArgKind_Integer, ArgKind_Real };
  void fill(const ArgKind theKind, const char* theText, const long long theInt, const double theReal);

  TCollection_AsciiString myOriginal;
  TCollection_AsciiString myMessage;
  std::vector<Segment> mySegments;
  Standard_Integer myNbArgs; //!< placeholders filled, which are the first ones

};

#endif
