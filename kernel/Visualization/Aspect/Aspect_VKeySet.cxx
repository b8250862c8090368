#include <Aspect_VKeySet.hxx>

#include <cmath>

Aspect_VKeySet::Aspect_VKeySet()
: myKeys(0, Aspect_VKey_MAX),
  myModifiers(Aspect_VKeyFlags_NONE)
{
}

double Aspect_VKeySet::DownTime(Aspect_VKey theKey) const
{
  Standard_Mutex::Sentry aLock(myLock);
  return myKeys.Value(keyIndex(theKey)).TimeDown;
}

double Aspect_VKeySet::TimeUp(Aspect_VKey theKey) const
{
  Standard_Mutex::Sentry aLock(myLock);
  return myKeys.Value(keyIndex(theKey)).TimeUp;
}

bool Aspect_VKeySet::IsFreeKey(Aspect_VKey theKey) const
{
  Standard_Mutex::Sentry aLock(myLock);
  return myKeys.Value(keyIndex(theKey)).Status == KeyStatus_Free;
}

bool Aspect_VKeySet::IsKeyDown(Aspect_VKey theKey) const
{
  Standard_Mutex::Sentry aLock(myLock);
  return myKeys.Value(keyIndex(theKey)).Status == KeyStatus_Pressed;
}

void Aspect_VKeySet::Reset()
{
  Standard_Mutex::Sentry aLock(myLock);
  myModifiers = Aspect_VKeyFlags_NONE;
  for (Standard_Integer aKeyIter = myKeys.Lower(); aKeyIter <= myKeys.Upper(); ++aKeyIter)
  {
    myKeys.ChangeValue(aKeyIter) = KeyState();
  }
}

void Aspect_VKeySet::keyDown(Aspect_VKey theKey, double theTime, double thePressure)
{
  KeyState& aKey = myKeys.ChangeValue(keyIndex(theKey));
  if (aKey.Status != KeyStatus_Pressed)
  {
    aKey.Status = KeyStatus_Pressed;
    aKey.TimeDown = theTime;
  }
  aKey.Pressure = thePressure;
  myModifiers |= Aspect_VKey2Modifier(theKey & 0xFF);
}

void Aspect_VKeySet::keyUp(Aspect_VKey theKey, double theTime)
{
  KeyState& aKey = myKeys.ChangeValue(keyIndex(theKey));
  if (aKey.Status == KeyStatus_Pressed)
  {
    aKey.Status = KeyStatus_Released;
    aKey.TimeUp = theTime;
  }
  myModifiers &= ~Aspect_VKey2Modifier(theKey & 0xFF);
}

void Aspect_VKeySet::KeyDown(Aspect_VKey theKey, double theTime, double thePressure)
{
  Standard_Mutex::Sentry aLock(myLock);
  keyDown(theKey, theTime, thePressure);
}

void Aspect_VKeySet::KeyUp(Aspect_VKey theKey, double theTime)
{
  Standard_Mutex::Sentry aLock(myLock);
  keyUp(theKey, theTime);
}

void Aspect_VKeySet::KeyFromAxis(Aspect_VKey theNegative, Aspect_VKey thePositive, double theTime, double thePressure)
{
  Standard_Mutex::Sentry aLock(myLock);
  if (thePressure != 0.0)
  {
    const Aspect_VKey aPressed = thePressure > 0.0 ? thePositive : theNegative;
    const Aspect_VKey aFreed   = thePressure > 0.0 ? theNegative : thePositive;
    keyDown(aPressed, theTime, std::abs(thePressure));
    keyUp(aFreed, theTime);
  }
  else
  {
    keyUp(theNegative, theTime);
    keyUp(thePositive, theTime);
  }
}

bool Aspect_VKeySet::HoldDuration(Aspect_VKey theKey, double theTime, double& theDuration)
{
  double aPressure = 1.0;
  return HoldDuration(theKey, theTime, theDuration, aPressure);
}

bool Aspect_VKeySet::HoldDuration(Aspect_VKey theKey, double theTime, double& theDuration, double& thePressure)
{
  Standard_Mutex::Sentry aLock(myLock);
  KeyState& aKey = myKeys.ChangeValue(keyIndex(theKey));
  switch (aKey.Status)
  {
    case KeyStatus_Free:
    {
      theDuration = 0.0;
      return false;
    }
    case KeyStatus_Released:
    {
      aKey.Status = KeyStatus_Free;
      theDuration = aKey.TimeUp - aKey.TimeDown;
      thePressure = aKey.Pressure;
      return true;
    }
    case KeyStatus_Pressed:
    {
      theDuration = theTime - aKey.TimeDown;
      aKey.TimeDown = theTime;
      thePressure = aKey.Pressure;
      return true;
    }
  }
  return false;
}
