// The test registry off Windows: the stand-in's own functions, which fill its in-memory HKEY_CURRENT_USER.
#include "TestRegistry.h"

#if !PLATFORM_WINDOWS

namespace
{
	int32 OpenKeysAtReset = 0;
}

void TestRegistry::Reset()
{
	WindowsStandIn::ClearCurrentUser();
	// Keys still open here become the base: with 2 open now and 3 later, GetOpenKeyCount gives 1.
	OpenKeysAtReset = WindowsStandIn::GetOpenKeyCount();
}

bool TestRegistry::CreateKey(const TCHAR* InKeyPath)
{
	return WindowsStandIn::CreateKey(InKeyPath);
}

bool TestRegistry::SetValue(const TCHAR* InKeyPath, const TCHAR* InValueName, DWORD InType, const void* InData, DWORD InSize)
{
	return WindowsStandIn::SetValue(InKeyPath, InValueName, InType, InData, InSize);
}

bool TestRegistry::SetStringValue(const TCHAR* InKeyPath, const TCHAR* InValueName, const TCHAR* InText)
{
	return WindowsStandIn::SetStringValue(InKeyPath, InValueName, InText);
}

bool TestRegistry::SetStringValueWithoutNul(const TCHAR* InKeyPath, const TCHAR* InValueName, const TCHAR* InText)
{
	return WindowsStandIn::SetStringValueWithoutNul(InKeyPath, InValueName, InText);
}

bool TestRegistry::RemoveKey(const TCHAR* InKeyPath)
{
	return WindowsStandIn::RemoveKey(InKeyPath);
}

int32 TestRegistry::GetOpenKeyCount()
{
	// Negative when keys counted in the base were closed since: base 2 with 1 still open gives -1.
	return WindowsStandIn::GetOpenKeyCount() - OpenKeysAtReset;
}

#endif
