#ifndef Message_ProgressSentry_HeaderFile
#define Message_ProgressSentry_HeaderFile

#include <Message_ProgressIndicator.hxx>

//! A progress scope tied to the lifetime of an object: the constructor
//! opens a scope on the indicator, the destructor (or Relieve) closes it.
//! With a null indicator every operation does nothing and More() is true,
//! so code may report progress without checking for an indicator.
//!
//!   Message_ProgressSentry aPS(theProgress, "Faces", 0, aNbFaces, 1);
//!   for (Standard_Integer i = 1; i <= aNbFaces && aPS.More(); ++i, aPS.Next())
//!     ...
class Message_ProgressSentry
{
public:
  //! Opens a scope named theName over theNewScopeSpan of the current scope
  //! (one step of it when not positive), with the scale theMin..theMax
  //! walked by theStep; theIsInfinite for a scope with no known end.
  Message_ProgressSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress,
                         const Standard_CString theName,
                         const Standard_Real theMin,
                         const Standard_Real theMax,
                         const Standard_Real theStep,
                         const Standard_Boolean theIsInfinite = Standard_False,
                         const Standard_Real theNewScopeSpan = 0.0);

  Message_ProgressSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress,
                         const TCollection_AsciiString& theName,
                         const Standard_Real theMin,
                         const Standard_Real theMax,
                         const Standard_Real theStep,
                         const Standard_Boolean theIsInfinite = Standard_False,
                         const Standard_Real theNewScopeSpan = 0.0)
  : Message_ProgressSentry(theProgress, theName.ToCString(), theMin, theMax, theStep, theIsInfinite, theNewScopeSpan) {}

  ~Message_ProgressSentry() { Relieve(); }

  Message_ProgressSentry(const Message_ProgressSentry&) = delete;
  Message_ProgressSentry& operator=(const Message_ProgressSentry&) = delete;

  //! True while the scope is open on an indicator.
  Standard_Boolean IsActive() const { return myDepth > 0; }

  //! False when the scope is open and the user asked to stop.
  Standard_Boolean More() const { return !UserBreak(); }

  //! True when the scope is open and the indicator reports a user break.
  Standard_Boolean UserBreak() const { return IsActive() && myProgress->UserBreak(); }

  //! Advances this scope by its step.
  void Next() const
  {
    if (IsActive())
      myProgress->incrementAt(myDepth, 0.0, Standard_True);
  }

  //! Advances this scope by theSpan (in the units of its scale).
  void Next(const Standard_Real theSpan) const
  {
    if (IsActive())
      myProgress->incrementAt(myDepth, theSpan, Standard_False);
  }

  //! Shows the indicator.
  void Show(const Standard_Boolean theToForce = Standard_False) const
  {
    if (IsActive())
      myProgress->Show(theToForce);
  }

  //! Closes the scope (and any scope opened inside it and left open); its
  //! part of the parent counts as done. Later calls do nothing.
  void Relieve();

  //! Same as Relieve().
  void Stop() { Relieve(); }

  const quorvane::handle<Message_ProgressIndicator>& Indicator() const { return myProgress; }

private:
  quorvane::handle<Message_ProgressIndicator> myProgress;
  Standard_Integer myDepth; //!< depth of this scope on the indicator; 0 when not open
};

#endif
