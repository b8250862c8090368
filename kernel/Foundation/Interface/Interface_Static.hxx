#ifndef Interface_Static_HeaderFile
#define Interface_Static_HeaderFile

#include <Interface_TypedValue.hxx>
#include <NCollection_DataMap.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

//! The kernel's named static parameters: the process-wide table of options
//! (exchange options and the kernel's own) that code reads and sets by name.
//!
//! A parameter is declared once with Init, which gives its family (a group
//! name), its name, its type and its initial text; further Init calls with
//! the type letter '&' add definition lines to it (see Interface_TypedValue:
//! "enum N", "ematch N", "eval TEXT", "imin N", "imax N", "rmin R", "rmax R",
//! "unit", "tmax", "init", "label"). Values are then read with CVal, IVal
//! and RVal and set with SetCVal, SetIVal and SetRVal, which refuse what the
//! definition does not accept.
//!
//! The table and every parameter are guarded by locks, so any thread may
//! read and set; texts returned by CVal stay valid for the whole run. The
//! kernel's own parameters (Standards) exist from the first use of the table.
class Interface_Static : public Interface_TypedValue
{
  QRV_DEFINE_RTTI(Interface_Static, Interface_TypedValue)
public:
  Interface_Static(const Standard_CString theFamily, const Standard_CString theName,
                   const Interface_ParamType theType = Interface_ParamText, const Standard_CString theInit = "");

  //! A parameter with the definition of theOther, which becomes its wild
  //! parameter: while this one has no value of its own, it reads theOther's.
  Interface_Static(const Standard_CString theFamily, const Standard_CString theName,
                   const quorvane::handle<Interface_Static>& theOther);

  const TCollection_AsciiString& Family() const { return myFamily; }

  //! The parameter whose value stands in while this one has none (may be null).
  quorvane::handle<Interface_Static> Wild() const;
  //! Sets the wild parameter; false (and nothing changed) when that would
  //! make a parameter its own wild, directly or through others.
  Standard_Boolean SetWild(const quorvane::handle<Interface_Static>& theWild);

  //! Writes "name : value".
  void PrintStatic(Standard_OStream& theStream) const;

  //! Writes the name, family, definition and value, one item per line.
  void Print(Standard_OStream& theStream) const override;
  using Interface_TypedValue::Print;

public:
  //! Declares a parameter; false when the name is empty or already declared
  //! (the existing one is kept as it is), or the initial text is refused.
  //! The initial text of an enumeration is kept as given: its values are
  //! listed afterwards.
  static Standard_Boolean Init(const Standard_CString theFamily, const Standard_CString theName,
                               const Interface_ParamType theType, const Standard_CString theInit = "");

  //! The same with a type letter: 'i' integer, 'r' real, 't' text, 'e'
  //! enumeration; '=' declares theName with the definition of the parameter
  //! named theInit (its wild parameter); '&' adds the definition line
  //! theInit to the parameter theName (the family is not used). False for
  //! any other letter, an unknown parameter or a refused line.
  static Standard_Boolean Init(const Standard_CString theFamily, const Standard_CString theName,
                               const Standard_Character theType, const Standard_CString theInit = "");

  //! The parameter of that name; null when none is declared.
  static quorvane::handle<Interface_Static> Static(const Standard_CString theName);
  static Standard_Boolean IsPresent(const Standard_CString theName);

  //! True when the parameter has a value; with theProper false a value read
  //! through its wild parameter counts too.
  static Standard_Boolean IsSet(const Standard_CString theName, const Standard_Boolean theProper = Standard_True);

  //! The value as text; "" when the parameter is undeclared or unset.
  static Standard_CString CVal(const Standard_CString theName);
  //! The value as integer (an enumeration's number); 0 when undeclared or unset.
  static Standard_Integer IVal(const Standard_CString theName);
  //! The value as real; 0 when undeclared or unset.
  static Standard_Real RVal(const Standard_CString theName);

  //! Set a value; false when the parameter is undeclared or refuses it.
  static Standard_Boolean SetCVal(const Standard_CString theName, const Standard_CString theValue);
  static Standard_Boolean SetIVal(const Standard_CString theName, const Standard_Integer theValue);
  static Standard_Boolean SetRVal(const Standard_CString theName, const Standard_Real theValue);

  //! Marks the parameter as updated; false when undeclared.
  static Standard_Boolean Update(const Standard_CString theName);
  //! 1 when updated, 0 when not, -1 when undeclared.
  static Standard_Integer IsUpdated(const Standard_CString theName);

  //! Names of parameters, in declaration order. theMode % 100 selects:
  //!   0: theCriterium is a family (empty: every parameter);
  //!   1: theCriterium is a name pattern ('*' any run, '?' one character;
  //!      empty: any), parameters without a wild parameter only;
  //!   2: the same, parameters with a wild parameter only;
  //!   3: the same, every parameter.
  //! Adding 100 keeps only parameters not updated, 200 only updated ones.
  static quorvane::handle<TColStd_HSequenceOfHAsciiString> Items(const Standard_Integer theMode = 0,
                                                                 const Standard_CString theCriterium = "");

  //! Binds every parameter to its name.
  static void FillMap(NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& theMap);

  //! Declares the kernel's own parameters (family "XSTEP"); later calls do
  //! nothing. Runs by itself on the first use of the table.
  static void Standards();

  //! Clears the updated mark of every parameter.
  static void SetUptodate();
  //! True when no parameter is marked updated.
  static Standard_Boolean IsUptodate();

private:
  TCollection_AsciiString myFamily;
  quorvane::handle<Interface_Static> myWild;
};

#endif
