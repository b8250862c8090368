#ifndef Interface_TypedValue_HeaderFile
#define Interface_TypedValue_HeaderFile

#include <Interface_ParamType.hxx>
#include <Interface_StaticSatisfies.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

class Message_Messenger;

#include <mutex>
#include <utility>
#include <vector>

//! A named value with a definition that says which values it accepts.
//!
//! The value is always held as text; integer and real values are that text
//! read as a number. The definition is built from definition lines
//! (AddDef):
//!
//!   imin N / imax N   bounds of an integer (a value outside is refused)
//!   rmin R / rmax R   bounds of a real
//!   unit TEXT         the unit a real or integer is given in (for display)
//!   tmax N            the longest text accepted by a text value
//!   enum N            an enumeration whose first value has the number N;
//!                     a value must be one of its texts, exactly
//!   ematch N          the same, but a text matching one of the values
//!                     ignoring case, or the number of one of them, is
//!                     accepted too and stored as the value's own text
//!   eval TEXT         the next value of the enumeration (numbered on from
//!                     the previous one); a text already listed is refused
//!   init TEXT         sets the value
//!   label TEXT        a description shown by Print
//!
//! The empty text is always accepted and means "no value": numbers then read
//! as 0. An enumeration whose text is not one of its values (possible when it
//! was given as initial text before the values were listed) reads as 0 too.
//!
//! Every object carries its own lock; the texts it hands out (CStringValue)
//! stay valid for the whole run, so a reader never sees them freed by a
//! writer on another thread.
class Interface_TypedValue : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_TypedValue, Standard_Transient)
public:
  Interface_TypedValue(const Standard_CString theName, const Interface_ParamType theType = Interface_ParamText,
                       const Standard_CString theInit = "");

  const TCollection_AsciiString& Name() const { return myName; }
  Interface_ParamType Type() const { return myType; }

  //! @name definition
  //! Applies one definition line (see the class comment); false, with
  //! nothing changed, when the line is unknown, malformed or does not suit
  //! the type.
  Standard_Boolean AddDef(const Standard_CString theInitText);

  void SetLabel(const Standard_CString theLabel);
  TCollection_AsciiString Label() const;

  //! Longest text accepted (text type); negative for no limit.
  void SetMaxLength(const Standard_Integer theMax);
  Standard_Integer MaxLength() const;

  void SetIntegerLimit(const Standard_Boolean theIsMax, const Standard_Integer theValue);
  Standard_Boolean IntegerLimit(const Standard_Boolean theIsMax, Standard_Integer& theValue) const;
  void SetRealLimit(const Standard_Boolean theIsMax, const Standard_Real theValue);
  Standard_Boolean RealLimit(const Standard_Boolean theIsMax, Standard_Real& theValue) const;

  void SetUnitDef(const Standard_CString theUnit);
  TCollection_AsciiString UnitDef() const;

  //! Starts (or renumbers) the enumeration: its first value gets theStart.
  void StartEnum(const Standard_Integer theStart = 0, const Standard_Boolean theMatch = Standard_False);
  //! Appends a value numbered after the last one; false when the text is
  //! empty or already listed.
  Standard_Boolean AddEnum(const Standard_CString theValue);
  //! Adds a value with its own number (which may leave gaps); false when
  //! the text or the number is already listed.
  Standard_Boolean AddEnumValue(const Standard_CString theValue, const Standard_Integer theNumber);
  //! The first and last numbers and the match mode; false when not an enumeration.
  Standard_Boolean EnumDef(Standard_Integer& theStart, Standard_Integer& theEnd, Standard_Boolean& theMatch) const;
  //! The text of value theNumber; empty when there is none.
  TCollection_AsciiString EnumVal(const Standard_Integer theNumber) const;
  //! The number of the value with exactly this text (or, in match mode, the
  //! same text ignoring case, or its number); theStart - 1 when none.
  Standard_Integer EnumCase(const Standard_CString theValue) const;

  void SetSatisfies(const Interface_StaticSatisfies theFunc, const Standard_CString theName);
  TCollection_AsciiString SatisfiesName() const;

  //! True when the text would be accepted as the value.
  Standard_Boolean Satisfies(const quorvane::handle<TCollection_HAsciiString>& theValue) const;

  //! The definition lines that rebuild this definition, one per line.
  TCollection_AsciiString Definition() const;

  //! Copies the definition (not the value) of another object.
  void CopyDefinition(const Interface_TypedValue& theOther);

  //! @name value
  Standard_Boolean IsSetValue() const;
  //! The value's text; "" when unset. Valid for the whole run.
  Standard_CString CStringValue() const;
  //! A new string holding the value's text; null when unset.
  quorvane::handle<TCollection_HAsciiString> HStringValue() const;
  Standard_Integer IntegerValue() const;
  Standard_Real RealValue() const;

  //! Each setter returns false and keeps the value when the definition
  //! refuses the new one.
  Standard_Boolean SetCStringValue(const Standard_CString theValue);
  Standard_Boolean SetHStringValue(const quorvane::handle<TCollection_HAsciiString>& theValue);
  Standard_Boolean SetIntegerValue(const Standard_Integer theValue);
  Standard_Boolean SetRealValue(const Standard_Real theValue);
  void ClearValue();

  //! Whether the value changed (or was marked) since the flag was last cleared.
  Standard_Boolean UpdatedStatus() const;
  void SetUpdatedStatus(const Standard_Boolean theStatus);

  //! Writes the name, the definition and the value, one item per line.
  virtual void Print(Standard_OStream& theStream) const;

  //! Sends the same text to theMessenger as one message of gravity
  //! Message_Info; nothing when the messenger is null.
  void Print(const quorvane::handle<Message_Messenger>& theMessenger) const;

  //! The text of a real as stored: the shortest form that reads back exactly.
  static TCollection_AsciiString RealText(const Standard_Real theValue);

protected:
  //! Checks a text against the definition; on success gives the text to
  //! store (an enumeration's own spelling, an integer without blanks).
  //! Called with myMutex held.
  bool checkValue(const char* theText, TCollection_AsciiString& theStored) const;
  bool storeValue(const char* theText);
  //! The value's text without the lock (null when unset).
  const char* valueText() const { return myValue; }
  void printDefinition(Standard_OStream& theStream) const;

  mutable std::recursive_mutex myMutex;

private:
  TCollection_AsciiString myName;
  Interface_ParamType myType;
  TCollection_AsciiString myLabel;
  TCollection_AsciiString myUnit;
  Standard_Integer myMaxLength;
  //! A bound of a number: index 0 the minimum, 1 the maximum.
  template <class T>
  struct Bound
  {
    bool IsSet = false;
    T Value = T(0);
  };
  Bound<Standard_Integer> myIntLimits[2];
  Bound<Standard_Real> myRealLimits[2];
  Standard_Integer myEnumStart;
  bool myEnumMatch;
  std::vector<std::pair<Standard_Integer, TCollection_AsciiString>> myEnums;
  Interface_StaticSatisfies mySatisfies;
  TCollection_AsciiString mySatisfiesName;
  const char* myValue; // interned text, null when unset
  bool myIsUpdated;
};

#endif
