#pragma once

#include <string>

// A store product as a purchase outcome describes it.
struct ProductReceivedInfo {
  std::string ConnectivityType;
  std::string DeviceLocal;
  std::string LocalizedPriceInfo;
  std::string ProductId;
  std::string ProductName;
  std::string ProductType;
  std::string Token;
  std::string TransactionID;
  bool IsAvailable = true;
};
