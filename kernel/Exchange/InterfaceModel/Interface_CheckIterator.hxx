#ifndef Interface_CheckIterator_HeaderFile
#define Interface_CheckIterator_HeaderFile

#include <Interface_Check.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Sequence.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

#include <Interface_InterfaceModel.hxx>

//! A list of checks, each with the number of its entity in a model (0 for
//! a check about the whole model). Only checks holding a fail or a warning
//! are kept; adding a check for a number already listed merges it into the
//! one listed.
class Interface_CheckIterator
{
public:
  Interface_CheckIterator();
  explicit Interface_CheckIterator(const Standard_CString theName);

  void SetName(const Standard_CString theName) { myName = theName != nullptr ? theName : ""; }
  Standard_CString Name() const { return myName.ToCString(); }

  //! The model the numbers refer to; used to number checks given with an
  //! entity but no number, and for printing.
  void SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel) { myModel = theModel; }
  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }

  void Clear();
  //! Adds the checks of theOther (merged number by number).
  void Merge(const Interface_CheckIterator& theOther);
  //! Adds theCheck for entity theNum. A check with no fail nor warning is
  //! ignored. With theNum 0 and a check bound to an entity of the model,
  //! the entity's number is taken. A number already listed gets the
  //! messages appended to its check (a copy, theCheck is not changed).
  void Add(const quorvane::handle<Interface_Check>& theCheck, const Standard_Integer theNum = 0);

  //! The check listed for theNum, or an empty check.
  quorvane::handle<Interface_Check> Check(const Standard_Integer theNum) const;
  //! The check listed for theEntity (through the model), or an empty check.
  quorvane::handle<Interface_Check> Check(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The check listed for theNum, created (empty) when there is none, so
  //! that messages can be added to it.
  quorvane::handle<Interface_Check>& CCheck(const Standard_Integer theNum);
  quorvane::handle<Interface_Check>& CCheck(const quorvane::handle<Standard_Transient>& theEntity);

  //! True when no check has a fail (theFailsOnly) or no message at all.
  Standard_Boolean IsEmpty(const Standard_Boolean theFailsOnly) const;
  //! The worst status of the listed checks (OK when empty).
  Interface_CheckStatus Status() const;
  //! True when some check complies with theStatus as a query (for
  //! Interface_CheckOK and Interface_CheckNoFail: when all do).
  Standard_Boolean Complies(const Interface_CheckStatus theStatus) const;
  //! The checks that comply with theStatus.
  Interface_CheckIterator Extract(const Interface_CheckStatus theStatus) const;
  //! The checks that hold a message matching theMessage (see
  //! Interface_Check::Complies).
  Interface_CheckIterator Extract(const Standard_CString theMessage, const Standard_Integer theIncl,
                                  const Interface_CheckStatus theStatus) const;
  //! Removes matching messages from the listed checks (which are copied
  //! first) and drops checks left empty; true when something was removed.
  Standard_Boolean Remove(const Standard_CString theMessage, const Standard_Integer theIncl,
                          const Interface_CheckStatus theStatus);
  //! The entities of the checks with fails (theFailsOnly) or with any
  //! message; theGlobal includes the entity of global checks when they have one.
  quorvane::handle<TColStd_HSequenceOfTransient> Checkeds(const Standard_Boolean theFailsOnly,
                                                          const Standard_Boolean theGlobal) const;

  void Start() const { myCurrent = 1; }
  Standard_Boolean More() const { return myCurrent >= 1 && myCurrent <= myChecks.Length(); }
  void Next() const { ++myCurrent; }
  //! The current check; Standard_NoSuchObject when More() is false.
  const quorvane::handle<Interface_Check>& Value() const;
  //! The entity number of the current check (0: global).
  Standard_Integer Number() const;

  //! Prints the checks with fails (theFailsOnly) or all of them, each
  //! headed by its entity; theFinal as for Interface_Check::Print.
  void Print(Standard_OStream& theStream, const Standard_Boolean theFailsOnly,
             const Standard_Integer theFinal = 1) const;
  void Print(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Boolean theFailsOnly,
             const Standard_Integer theFinal = 1) const;
  //! The same, labelling entities with theModel (the iterator's own model when null).
  void Print(const quorvane::handle<Message_Messenger>& theMessenger,
             const quorvane::handle<Interface_InterfaceModel>& theModel,
             const Standard_Boolean theFailsOnly, const Standard_Integer theFinal = 1) const;

  void Destroy() { Clear(); }

private:
  //! Index in the lists of theNum; 0 when not listed.
  Standard_Integer indexOf(const Standard_Integer theNum) const;
  Standard_Integer numberOf(const quorvane::handle<Standard_Transient>& theEntity) const;
  void append(const quorvane::handle<Interface_Check>& theCheck, const Standard_Integer theNum);

private:
  NCollection_Sequence<quorvane::handle<Interface_Check>> myChecks;
  NCollection_Sequence<Standard_Integer> myNums;
  NCollection_DataMap<Standard_Integer, Standard_Integer> myIndices; //!< first index of each number
  quorvane::handle<Interface_InterfaceModel> myModel;
  TCollection_AsciiString myName;
  mutable Standard_Integer myCurrent;
};

#endif
