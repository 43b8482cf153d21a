// A fresh, empty bus for every test, and the few steps the tests share: enumerating, making reports, opening.
#pragma once

#include "VirtualHid.h"

#include <gtest/gtest.h>
#include <hidapi/hidapi.h>

#include <string>
#include <vector>

class FBusTest : public ::testing::Test
{
protected:
	void SetUp() override { VirtualHid::Reset(); }
	void TearDown() override { VirtualHid::Reset(); }

	/** The paths of one enumeration, in list order; the list is freed again. */
	static std::vector<std::string> EnumeratePaths(unsigned short InVendorId = 0, unsigned short InProductId = 0)
	{
		std::vector<std::string> Paths;
		hid_device_info* List = hid_enumerate(InVendorId, InProductId);
		for (const hid_device_info* Entry = List; Entry; Entry = Entry->next)
		{
			Paths.push_back(Entry->path);
		}
		hid_free_enumeration(List);
		return Paths;
	}

	/** InSize bytes counting up from InFirstByte, so every report and every offset in it can be told apart. */
	static std::vector<uint8_t> MakeReport(size_t InSize, uint8_t InFirstByte)
	{
		std::vector<uint8_t> Report(InSize);
		for (size_t Index = 0; Index < InSize; ++Index)
		{
			Report[Index] = static_cast<uint8_t>(InFirstByte + Index);
		}
		return Report;
	}

	static void Push(VirtualHid::FDeviceId InDevice, const std::vector<uint8_t>& InReport)
	{
		EXPECT_TRUE(VirtualHid::PushReport(InDevice, InReport.data(), InReport.size()));
	}

	/** Opens a device made by AddDevice(InVendorId, InProductId, InInterfaceNumber) and makes it non-blocking. */
	static hid_device* OpenNonBlocking(uint16_t InVendorId, uint16_t InProductId, int InInterfaceNumber)
	{
		hid_device* Handle = hid_open_path(VirtualHid::MakeDevicePath(InVendorId, InProductId, InInterfaceNumber).c_str());
		EXPECT_NE(Handle, nullptr);
		if (Handle)
		{
			EXPECT_EQ(hid_set_nonblocking(Handle, 1), 0);
		}
		return Handle;
	}
};
