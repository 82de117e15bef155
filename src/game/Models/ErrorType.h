#pragma once

namespace Vexo {

// The error kinds the error popup shows.
enum class ErrorType {
    Unknown = 0,
    ShopConnection = 1,
    ShopCancelTransaction = 3,
    FacebookConnect = 4,
    FacebookInvite = 5,
    FacebookDefault = 6,
    Ads = 7,
    InternetGeneric = 8,
};

}  // namespace Vexo
