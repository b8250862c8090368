#include <Message_ProgressIndicator.hxx>

#include <algorithm>

Message_ProgressIndicator::Message_ProgressIndicator()
: myScopes(1),
  myPosition(0.0)
{
}

void Message_ProgressIndicator::Reset()
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.assign(1, Scope());
  myPosition.store(0.0, std::memory_order_release);
}

Standard_Boolean Message_ProgressIndicator::updatePosition(const Scope& theScope)
{
  const Standard_Real aPosition = std::min(std::max(theScope.Scale.LocalToBase(theScope.Scale.GetValue()), 0.0), 1.0);
  // Only this function writes the position, always under the lock.
  if (aPosition <= myPosition.load(std::memory_order_relaxed))
    return Standard_False;
  myPosition.store(aPosition, std::memory_order_release);
  return Standard_True;
}

void Message_ProgressIndicator::SetName(const Standard_CString theName)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetName(theName);
}

void Message_ProgressIndicator::SetName(const TCollection_AsciiString& theName)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetName(theName);
}

void Message_ProgressIndicator::SetRange(const Standard_Real theMin, const Standard_Real theMax)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetRange(theMin, theMax);
}

void Message_ProgressIndicator::SetStep(const Standard_Real theStep)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetStep(theStep);
}

void Message_ProgressIndicator::SetInfinite(const Standard_Boolean theIsInfinite)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetInfinite(theIsInfinite);
}

void Message_ProgressIndicator::SetScale(const Standard_Real theMin, const Standard_Real theMax,
                                         const Standard_Real theStep, const Standard_Boolean theIsInfinite)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetScale(theMin, theMax, theStep, theIsInfinite);
}

void Message_ProgressIndicator::SetScale(const Standard_CString theName,
                                         const Standard_Real theMin, const Standard_Real theMax,
                                         const Standard_Real theStep, const Standard_Boolean theIsInfinite)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myScopes.back().Scale.SetName(theName);
  myScopes.back().Scale.SetScale(theMin, theMax, theStep, theIsInfinite);
}

void Message_ProgressIndicator::GetScale(Standard_Real& theMin, Standard_Real& theMax,
                                         Standard_Real& theStep, Standard_Boolean& theIsInfinite) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  const Message_ProgressScale& aScale = myScopes.back().Scale;
  theMin = aScale.GetMin();
  theMax = aScale.GetMax();
  theStep = aScale.GetStep();
  theIsInfinite = aScale.GetInfinite();
}

void Message_ProgressIndicator::SetValue(const Standard_Real theValue)
{
  Standard_Boolean isChanged = Standard_False;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    myScopes.back().Scale.SetValue(theValue);
    isChanged = updatePosition(myScopes.back());
  }
  notify(isChanged);
}

Standard_Real Message_ProgressIndicator::GetValue() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return myScopes.back().Scale.GetValue();
}

void Message_ProgressIndicator::Increment()
{
  incrementAt(0, 0.0, Standard_True);
}

void Message_ProgressIndicator::Increment(const Standard_Real theStep)
{
  incrementAt(0, theStep, Standard_False);
}

void Message_ProgressIndicator::incrementAt(const Standard_Integer theDepth, const Standard_Real theStep,
                                            const Standard_Boolean theUseOwnStep)
{
  Standard_Boolean isChanged = Standard_False;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    // Depth 0 means the current scope.
    const std::size_t anIndex = theDepth <= 0 ? myScopes.size() - 1 : static_cast<std::size_t>(theDepth - 1);
    if (anIndex >= myScopes.size())
      return;
    Message_ProgressScale& aScale = myScopes[anIndex].Scale;
    aScale.SetValue(aScale.GetValue() + (theUseOwnStep ? aScale.GetStep() : theStep));
    isChanged = updatePosition(myScopes[anIndex]);
  }
  notify(isChanged);
}

Standard_Integer Message_ProgressIndicator::openScope(const Standard_Real theSpan, const Standard_CString theName,
                                                      const Standard_Real theMin, const Standard_Real theMax,
                                                      const Standard_Real theStep, const Standard_Boolean theIsInfinite)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  const Message_ProgressScale& aParent = myScopes.back().Scale;
  const Standard_Real aSpan = theSpan > 0.0 ? theSpan : aParent.GetStep();
  Standard_Real anEnd = aParent.GetValue() + aSpan;
  if (!aParent.GetInfinite())
    anEnd = std::min(anEnd, aParent.GetMax());

  Scope aScope;
  aScope.ParentEnd = anEnd;
  aScope.Scale.SetName(theName);
  aScope.Scale.SetScale(theMin, theMax, theStep, theIsInfinite);
  aScope.Scale.SetSpan(aParent.LocalToBase(aParent.GetValue()), aParent.LocalToBase(anEnd));
  myScopes.push_back(aScope);
  return static_cast<Standard_Integer>(myScopes.size());
}

Standard_Boolean Message_ProgressIndicator::NewScope(const Standard_Real theSpan, const Standard_CString theName)
{
  openScope(theSpan, theName, 0.0, 1.0, 1.0, Standard_False);
  return Standard_True;
}

Standard_Boolean Message_ProgressIndicator::popScopes(const std::size_t theDepth)
{
  Standard_Boolean isChanged = Standard_False;
  const std::size_t aDepth = std::max<std::size_t>(theDepth, 1);
  while (myScopes.size() > aDepth)
  {
    const Standard_Real aParentEnd = myScopes.back().ParentEnd;
    myScopes.pop_back();
    Message_ProgressScale& aParent = myScopes.back().Scale;
    aParent.SetValue(std::max(aParent.GetValue(), aParentEnd));
    isChanged = updatePosition(myScopes.back()) || isChanged;
  }
  return isChanged;
}

void Message_ProgressIndicator::closeScopes(const Standard_Integer theDepth)
{
  Standard_Boolean isChanged = Standard_False;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    isChanged = popScopes(static_cast<std::size_t>(std::max(theDepth, 1)));
  }
  notify(isChanged);
}

Standard_Boolean Message_ProgressIndicator::EndScope()
{
  Standard_Boolean isChanged = Standard_False;
  {
    std::lock_guard<std::mutex> aLock(myMutex);
    if (myScopes.size() <= 1)
      return Standard_False;
    isChanged = popScopes(myScopes.size() - 1);
  }
  notify(isChanged);
  return Standard_True;
}

Standard_Boolean Message_ProgressIndicator::NextScope(const Standard_Real theSpan, const Standard_CString theName)
{
  EndScope();
  return NewScope(theSpan, theName);
}

Standard_Integer Message_ProgressIndicator::GetNbScopes() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return static_cast<Standard_Integer>(myScopes.size());
}

Message_ProgressScale Message_ProgressIndicator::GetScope(const Standard_Integer theIndex) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  if (theIndex < 1 || static_cast<std::size_t>(theIndex) > myScopes.size())
    return Message_ProgressScale();
  return myScopes[myScopes.size() - static_cast<std::size_t>(theIndex)].Scale;
}
