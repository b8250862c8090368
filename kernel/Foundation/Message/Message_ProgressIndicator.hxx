#ifndef Message_ProgressIndicator_HeaderFile
#define Message_ProgressIndicator_HeaderFile

#include <Message_ProgressScale.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <atomic>
#include <mutex>
#include <vector>

class Message_ProgressSentry;

//! Progress of a long operation as one position between 0 and 1, built from
//! nested scopes. The outermost scope spans the whole 0..1; a new scope
//! takes a span of the current one (by default one step of it) and maps its
//! own scale onto that span, so that nested steps add up to one position.
//! Closing a scope moves its parent to the end of the span the scope had.
//!
//! The position never moves back. Whenever it changes, Show(false) is
//! called (outside of the indicator's lock), so a subclass that draws only
//! on visible change stays cheap.
//!
//! All operations lock the indicator, so scopes may be advanced from the
//! workers of a parallel loop. Opening and closing scopes should stay with
//! one thread at a time (scopes are a stack); Message_ProgressSentry does
//! that by construction.
//!
//! A subclass implements Show() and may override UserBreak() and Reset().
class Message_ProgressIndicator : public Standard_Transient
{
  QRV_DEFINE_RTTI(Message_ProgressIndicator, Standard_Transient)
public:
  //! Drops every scope but a fresh outermost one (0..1, step 1) and
  //! returns the position to 0.
  virtual void Reset();

  //! True when the user asked to stop. Called often, from worker threads too.
  virtual Standard_Boolean UserBreak() { return Standard_False; }

  //! Presents the current position; with theToForce false it may skip the
  //! work when nothing visible changed. Returns whether it showed anything.
  virtual Standard_Boolean Show(const Standard_Boolean theToForce = Standard_True) = 0;

  //! Overall position 0..1; never decreases until Reset().
  Standard_Real GetPosition() const { return myPosition.load(std::memory_order_acquire); }

  //! The current (innermost) scope: name and scale.
  void SetName(const Standard_CString theName);
  void SetName(const TCollection_AsciiString& theName);
  void SetRange(const Standard_Real theMin, const Standard_Real theMax);
  void SetStep(const Standard_Real theStep);
  void SetInfinite(const Standard_Boolean theIsInfinite = Standard_True);
  //! Sets the scale of the current scope; its value restarts at theMin.
  void SetScale(const Standard_Real theMin, const Standard_Real theMax,
                const Standard_Real theStep, const Standard_Boolean theIsInfinite = Standard_False);
  void SetScale(const Standard_CString theName, const Standard_Real theMin, const Standard_Real theMax,
                const Standard_Real theStep, const Standard_Boolean theIsInfinite = Standard_False);
  void GetScale(Standard_Real& theMin, Standard_Real& theMax,
                Standard_Real& theStep, Standard_Boolean& theIsInfinite) const;

  //! Sets the value of the current scope (clamped to its scale).
  void SetValue(const Standard_Real theValue);
  Standard_Real GetValue() const;

  //! Advances the current scope by its step, or by theStep.
  void Increment();
  void Increment(const Standard_Real theStep);

  //! Opens a scope over theSpan of the current scope's scale, from its
  //! current value (one step when theSpan is not positive), with the default
  //! scale 0..1, step 1. Always succeeds.
  Standard_Boolean NewScope(const Standard_CString theName = nullptr) { return NewScope(0.0, theName); }
  Standard_Boolean NewScope(const Standard_Real theSpan, const Standard_CString theName = nullptr);

  //! Closes the current scope and moves its parent to the end of the span
  //! it had. False (and nothing done) when only the outermost scope is left.
  Standard_Boolean EndScope();

  //! EndScope() followed by NewScope().
  Standard_Boolean NextScope(const Standard_CString theName = nullptr) { return NextScope(0.0, theName); }
  Standard_Boolean NextScope(const Standard_Real theSpan, const Standard_CString theName = nullptr);

  //! Number of open scopes, the outermost included.
  Standard_Integer GetNbScopes() const;

  //! A copy of scope theIndex: 1 is the current (innermost) one, GetNbScopes()
  //! the outermost. An index out of range gives a default scale.
  Message_ProgressScale GetScope(const Standard_Integer theIndex) const;

protected:
  Message_ProgressIndicator();

private:
  friend class Message_ProgressSentry;

  struct Scope
  {
    Message_ProgressScale Scale;
    Standard_Real ParentEnd = 0.0; //!< value of the parent scope at the end of this one's span
  };

  //! Opens a scope with a scale in one locked step; returns its depth (1 = outermost).
  Standard_Integer openScope(const Standard_Real theSpan, const Standard_CString theName,
                             const Standard_Real theMin, const Standard_Real theMax,
                             const Standard_Real theStep, const Standard_Boolean theIsInfinite);

  //! Closes every scope deeper than theDepth (but never the outermost).
  void closeScopes(const Standard_Integer theDepth);

  //! Under the lock: closes scopes down to theDepth (at least 1); true when the position moved.
  Standard_Boolean popScopes(const std::size_t theDepth);

  //! Advances the scope at theDepth (1 = outermost) by theStep, or by its own
  //! step when theUseOwnStep; nothing when that scope is no longer open.
  void incrementAt(const Standard_Integer theDepth, const Standard_Real theStep, const Standard_Boolean theUseOwnStep);

  //! Under the lock: raises the position to that of theScope's value;
  //! true when it moved.
  Standard_Boolean updatePosition(const Scope& theScope);
  //! Outside the lock: shows a changed position.
  void notify(const Standard_Boolean theIsChanged)
  {
    if (theIsChanged)
      Show(Standard_False);
  }

  mutable std::mutex myMutex;
  std::vector<Scope> myScopes; //!< outermost first; never empty
  std::atomic<Standard_Real> myPosition;
};

#endif
