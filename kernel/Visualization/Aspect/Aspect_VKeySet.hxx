#ifndef Aspect_VKeySet_HeaderFile
#define Aspect_VKeySet_HeaderFile

#include <Aspect_VKey.hxx>
#include <NCollection_Array1.hxx>
#include <Standard_Mutex.hxx>
#include <Standard_Transient.hxx>

//! The keys held down, with the times they went down and up, shared between
//! the thread that receives input and the one that navigates. Every operation
//! takes the set's lock; a caller that reads several values at once can hold
//! Mutex() around them (the lock is recursive).
//!
//! Held time is consumed: HoldDuration returns the time since the last call
//! for a key still down, so that a navigation step moves by exactly the time
//! elapsed since the previous step.
class Aspect_VKeySet : public Standard_Transient
{
  QRV_DEFINE_RTTI(Aspect_VKeySet, Standard_Transient)
public:
  Aspect_VKeySet();

  //! The modifier flags of the modifier keys held down.
  Aspect_VKeyFlags Modifiers() const
  {
    Standard_Mutex::Sentry aLock(myLock);
    return myModifiers;
  }

  //! Time the key last went down.
  double DownTime(Aspect_VKey theKey) const;
  //! Time the key last went up.
  double TimeUp(Aspect_VKey theKey) const;

  //! True when the key is neither down nor released with unconsumed time.
  bool IsFreeKey(Aspect_VKey theKey) const;
  //! True while the key is held down.
  bool IsKeyDown(Aspect_VKey theKey) const;

  Standard_Mutex& Mutex() { return myLock; }

  //! Releases every key and clears the modifiers.
  void Reset();

  //! Presses a key; theKey may carry modifier flags, which are ignored.
  //! A key already down keeps its down time but takes the new pressure.
  void KeyDown(Aspect_VKey theKey, double theTime, double thePressure = 1.0);

  //! Releases a key held down; a key that is not down is left alone.
  void KeyUp(Aspect_VKey theKey, double theTime);

  //! Maps an analogue axis on two keys: a positive value presses thePositive,
  //! a negative one theNegative (each with the absolute value as pressure),
  //! releasing the other; zero releases both.
  void KeyFromAxis(Aspect_VKey theNegative, Aspect_VKey thePositive, double theTime, double thePressure);

  //! Time the key was held since the previous call (or since it went down).
  //! False, with zero duration, for a free key. A released key becomes free.
  bool HoldDuration(Aspect_VKey theKey, double theTime, double& theDuration);

  //! Same, also giving the key's pressure.
  bool HoldDuration(Aspect_VKey theKey, double theTime, double& theDuration, double& thePressure);

private:
  enum KeyStatus : int
  {
    KeyStatus_Free,
    KeyStatus_Pressed,
    KeyStatus_Released
  };

  struct KeyState
  {
    KeyState() : TimeDown(0.0), TimeUp(0.0), Pressure(1.0), Status(KeyStatus_Free) {}
    double TimeDown;
    double TimeUp;
    double Pressure;
    KeyStatus Status;
  };

  static Standard_Integer keyIndex(const Aspect_VKey theKey) { return Standard_Integer(theKey & 0xFF); }

  void keyDown(Aspect_VKey theKey, double theTime, double thePressure);
  void keyUp(Aspect_VKey theKey, double theTime);

private:
  NCollection_Array1<KeyState> myKeys;
  mutable Standard_Mutex myLock;
  Aspect_VKeyFlags myModifiers;
};

#endif
